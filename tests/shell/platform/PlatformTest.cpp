/*
 * Drives the game platform binder and the start-up of the game services in a headless shell run,
 * then checks the calls that the fakes wrote to their logs. A log entry is plain text, the call's
 * name followed by its arguments, and the expectations match on that text. Answers come back
 * through callbacks, so the tests run the game for a moment after a request before they look at
 * the result. Logs belong to one ShellRun, so counts start afresh with a new run.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/ShellTestKit.h"
#include "engine/device/Settings.h"
#include "engine/log/Debug.h"
#include "shell/platform/GamePlatformBinder.h"
#include "shell/platform/GamePlatformIds.h"

namespace {
// The log entry expected for a new top stage: the call name, the board's id and the stage,
// separated by single spaces.
std::string TopStageReport(int score) { return "ReportScore " + GamePlatformIds::leaderboard_top_stage() + " " + std::to_string(score); }
}  // namespace

TEST(Platform, LeaderboardIdsAreTheSettings) {
  ShellRun run;
  EXPECT_EQ(GamePlatformIds::leaderboard_top_stage(), engine::Settings::Current().leaderboards.topStage);
  EXPECT_EQ(GamePlatformIds::leaderboard_ascension(), engine::Settings::Current().leaderboards.ascension);
}

TEST(Platform, OnlyANewTopStageIsReported) {
  ShellRun run;
  run.EnterMainDirectly();
  PlayerData& player = TestStage::Live()->PlayerData;
  player.Stage = 5;
  player.TopStage = 5;
  struct Step {
    int change;
    int reported;  // 0: nothing
  };
  // Stage and record both start at 5. Going to 6 is new; 5 and then 6 again only equal or miss the
  // record; 8 is new; 5 is below it. The steps share one player, so their order matters.
  for (const Step& s : {Step{1, 6}, Step{-1, 0}, Step{1, 0}, Step{2, 8}, Step{-3, 0}}) {
    SCOPED_TRACE(s.change);
    // Earlier reports stay in the log, so each step is measured against the count just before it.
    const int before = run.platform->log.Count("ReportScore");
    player.ChangeStage(s.change);
    if (s.reported) {
      EXPECT_EQ(run.platform->log.Count("ReportScore"), before + 1);
      // The report must also be the newest call, so any further platform call made after it in the
      // same step would fail here.
      EXPECT_EQ(run.platform->log.calls().back(), TopStageReport(s.reported));
    } else {
      EXPECT_EQ(run.platform->log.Count("ReportScore"), before);
    }
  }
}

TEST(Platform, EachAscensionReportsTheNewCount) {
  ShellRun run;
  run.EnterMainDirectly();
  TestStage::Live()->PlayerData.Ascension();
  TestStage::Live()->PlayerData.Ascension();
  const std::string board = "ReportScore " + GamePlatformIds::leaderboard_ascension();
  // The running count is sent, not an increment: two reports of 1 would fail both lines.
  EXPECT_EQ(run.platform->log.Count(board + " 1"), 1);
  EXPECT_EQ(run.platform->log.Count(board + " 2"), 1);
}

TEST(Platform, EveryLoginBuildsTheClientAndSignsIn) {
  ShellRun run;
  int answers = 0;
  GamePlatformBinder::Inst().Login([&](bool success, const services::LocalUser& user) {
    EXPECT_TRUE(success);
    EXPECT_TRUE(user.authenticated);
    ++answers;
  });
  // This login passes no callback, so the platform calls come twice while answers stays at 1.
  GamePlatformBinder::Inst().Login();
  run.Run(0.1);
  EXPECT_EQ(run.platform->log.Count("InitializeClient"), 2);
  EXPECT_EQ(run.platform->log.Count("SetDebugLogging 1"), 2);
  EXPECT_EQ(run.platform->log.Count("Activate"), 2);
  EXPECT_EQ(run.platform->log.Count("Authenticate CanPromptAlways"), 2);
  EXPECT_EQ(answers, 1);
}

TEST(Platform, AFailedSignInIsReportedAsFalse) {
  ShellRun run;
  run.platform->signInSucceeds = false;
  // Starts as true, so a callback that never arrives fails the test just as a wrong answer does.
  bool answer = true;
  GamePlatformBinder::Inst().Login([&](bool success, const services::LocalUser&) { answer = success; });
  run.Run(0.1);
  EXPECT_FALSE(answer);
}

TEST(Platform, TheScoreRequestAsksForTenAllTimePublicScoresFromTheTop) {
  ShellRun run;
  GamePlatformBinder::Inst().Login();
  run.Run(0.1);
  // Reported first so that the list loaded below has a score at its head to read back.
  GamePlatformBinder::Inst().ReportLeaderboard(GamePlatformIds::leaderboard_top_stage(), 42);
  run.Run(0.1);
  bool ok = false;
  int64_t best = 0;
  GamePlatformBinder::Inst().LoadCustomLeaderboardArray(
      GamePlatformIds::leaderboard_top_stage(), 10, services::LeaderboardStart::TopScores,
      services::LeaderboardTimeSpan::AllTime, [&](bool success, const services::LeaderboardScoreData& data) {
        ok = success;
        if (!data.scores.empty()) best = data.scores[0].value;
      });
  run.Run(0.1);
  EXPECT_EQ(run.platform->log.Count("LoadScores " + GamePlatformIds::leaderboard_top_stage() +
                                    " TopScores 10 Public AllTime"),
            1);
  EXPECT_TRUE(ok);
  EXPECT_EQ(best, 42);
}

TEST(Platform, TheRankButtonOpensThePlatformsLeaderboards) {
  ShellRun run;
  run.StartTitle();
  run.Step();
  GamePlatformBinder::Inst().ShowAllLeaderboardUI();
  EXPECT_EQ(run.platform->log.Count("ShowLeaderboardUI"), 1);
}

TEST(Platform, GameServicesStartWithTheEnvironmentAndDropAFailure) {
  for (bool succeeds : {true, false}) {
    SCOPED_TRACE(succeeds);
    ShellRun run;
    run.gameServices->succeeds = succeeds;
    run.StartTitle();
    run.Run(0.5);
    // Comparing the whole log proves that there was exactly one call, with no second try after the
    // failure. The failure must not reach the error log either.
    EXPECT_EQ(run.gameServices->log.calls(),
              std::vector<std::string>{"Initialize " + engine::Settings::Current().gameServicesEnvironment});
    EXPECT_EQ(engine::Debug::CountCaptured(engine::LogLevel::Error), 0);
  }
}
