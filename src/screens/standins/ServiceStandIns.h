#pragma once
#include <functional>

// Stand-ins for calls into the shell and the battle that the screens make before those classes
// exist. Each forwards to a handler that the owning subsystem (or a test) connects; unconnected,
// it does what is noted. Handlers are cleared when a new engine starts.

// NotifyManager::CallNotify: cancel the local notifications and schedule them anew (the quit
// confirmation runs it before saving). Unconnected: logs that nothing was scheduled.
struct NotifyManagerStandIn {
  static inline std::function<void()> Handler;
  static void CallNotify();
};

// GamePlatformBinder::ShowAllLeaderboardUI: the platform's own screen of all leaderboards (the
// menu's rank button). Unconnected: logs that no leaderboard screen is available.
struct GamePlatformBinderStandIn {
  static inline std::function<void()> Handler;
  static void ShowAllLeaderboardUI();
};
