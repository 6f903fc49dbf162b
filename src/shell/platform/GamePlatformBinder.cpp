/*
 * Passes sign-in, score reports and leaderboard requests on to Services::GamePlatform. Platform
 * statuses are reduced to a bool for the caller's callback, and each method that takes a callback
 * accepts an empty one. Connect puts a handler into RecordHooks, through which a score arrives
 * with a board name and leaves with a leaderboard id. GameManager calls Connect as it wakes,
 * unless it is a duplicate.
 */
#include "shell/platform/GamePlatformBinder.h"

#include "data/records/StageHub.h"
#include "engine/log/Debug.h"
#include "services/Services.h"
#include "shell/platform/GamePlatformIds.h"

using services::Services;

GamePlatformBinder GamePlatformBinder::inst;

void GamePlatformBinder::Login(LoginCallback callback) {
  auto& platform = Services::GamePlatform();
  platform.InitializeClient();
  platform.SetDebugLogging(true);
  platform.Activate();
  platform.Authenticate(services::SignInInteractivity::CanPromptAlways,
                        [callback](services::SignInStatus status, const services::LocalUser& user) {
                          // Every status other than Success becomes false; user is passed on in
                          // both cases.
                          if (callback) callback(status == services::SignInStatus::Success, user);
                        });
}

void GamePlatformBinder::ReportLeaderboard(const std::string& leaderboardId, int64_t score, ReportCallback callback) {
  Services::GamePlatform().ReportScore(score, leaderboardId, [callback](bool success) {
    if (callback) callback(success);
  });
}

void GamePlatformBinder::ShowAllLeaderboardUI() { Services::GamePlatform().ShowLeaderboardUI(); }

void GamePlatformBinder::LoadCustomLeaderboardArray(const std::string& leaderboardId, int32_t rowCount,
                                                    services::LeaderboardStart start,
                                                    services::LeaderboardTimeSpan timeSpan, ScoresCallback callback) {
  Services::GamePlatform().LoadScores(leaderboardId, start, rowCount, services::LeaderboardCollection::Public,
                                      timeSpan, [callback](const services::LeaderboardScoreData& data) {
                                        // data is handed over on failure too, so the callback
                                        // should look at the bool before it uses the scores.
                                        if (callback) callback(data.status == services::ResponseStatus::Success, data);
                                      });
}

void GamePlatformBinder::Connect() {
  // The handler captures nothing and fetches the binder through Inst() at each call, so it does
  // not depend on the object that ran Connect.
  RecordHooks::ReportLeaderboard = [](const std::string& board, long score) {
    // These two names are the only ones with a leaderboard; a score under another name is logged
    // and not sent.
    if (board == "TopStage")
      Inst().ReportLeaderboard(GamePlatformIds::leaderboard_top_stage(), score);
    else if (board == "AscensionCount")
      Inst().ReportLeaderboard(GamePlatformIds::leaderboard_ascension(), score);
    else
      engine::Debug::LogWarning("GamePlatformBinder: no leaderboard for the score " + board);
  };
}
