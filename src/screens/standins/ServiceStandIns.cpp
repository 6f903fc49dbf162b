/*
 * Each call runs its connected handler, or logs a warning when there is none.
 */
#include "screens/standins/ServiceStandIns.h"

#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"

namespace {
// Registered at start-up, before any test or subsystem can set a handler.
const bool kResetRegistered = [] {
  // The handlers are static and would outlive an engine, so the reset empties both; otherwise a
  // later engine could call into objects of the previous one.
  engine::StaticReset::Add([] {
    NotifyManagerStandIn::Handler = nullptr;
    GamePlatformBinderStandIn::Handler = nullptr;
  });
  return true;
}();
}  // namespace

void NotifyManagerStandIn::CallNotify() {
  if (Handler) {
    Handler();
    return;
  }
  engine::Debug::LogWarning("Local notifications are not connected: nothing was scheduled");
}

void GamePlatformBinderStandIn::ShowAllLeaderboardUI() {
  if (Handler) {
    Handler();
    return;
  }
  engine::Debug::LogWarning("The game platform is not connected: no leaderboard screen to show");
}
