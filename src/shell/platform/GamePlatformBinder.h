#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "services/platform/GamePlatform.h"

// A thin layer over the phone platform's game service: sign-in, the two leaderboard reports,
// the platform's own leaderboard screen and a page of scores. Holds no state of its own (the
// signed-in state is the platform's); reached through Inst(). Callbacks may be empty.
class GamePlatformBinder {
 public:
  using LoginCallback = std::function<void(bool success, const services::LocalUser& user)>;
  using ReportCallback = std::function<void(bool success)>;
  using ScoresCallback = std::function<void(bool success, const services::LeaderboardScoreData& data)>;

  static GamePlatformBinder& Inst() { return inst; }

  // Builds the platform client (again at every call), then signs in, prompting when needed.
  void Login(LoginCallback callback = {});
  // The binder does not check the sign-in: the platform refuses what it must.
  void ReportLeaderboard(const std::string& leaderboardId, int64_t score, ReportCallback callback = {});
  void ShowAllLeaderboardUI();
  // rowCount public scores from `start`, over `timeSpan`.
  void LoadCustomLeaderboardArray(const std::string& leaderboardId, int32_t rowCount, services::LeaderboardStart start,
                                  services::LeaderboardTimeSpan timeSpan, ScoresCallback callback = {});

  // Sends the records' new scores (a new top stage, each ascension) to their leaderboards and
  // the screens' leaderboard button to the platform's screen.
  static void Connect();

 private:
  static GamePlatformBinder inst;
};
