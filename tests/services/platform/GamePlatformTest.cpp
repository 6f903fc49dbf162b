/*
 * Checks sign-in, score reports and leaderboard loads on the local game platform and its fake. The
 * platform answers through callbacks in later frames, so the fixture's helpers make a call, step
 * the engine until the answer is in and hand back a plain value. That lets the tests read as
 * straight sequences, usually a sign-in first and then reports and loads. The local platform is
 * tested for its rules and for what it keeps over a restart, the fake for its log and its scripted
 * failures.
 */
#include <string>
#include <vector>

#include "services/ServicesTestSupport.h"
#include "engine/device/Device.h"
#include "services/fake/FakeGamePlatform.h"
#include "services/platform/LocalGamePlatform.h"

using namespace services;

namespace {

class GamePlatformTest : public ServicesFixture {
 protected:
  // The sign-in the title makes: client, debug log, activation, then authentication.
  template <typename Platform>
  void SignIn(Platform& platform) {
    platform.InitializeClient();
    platform.SetDebugLogging(true);
    platform.Activate();
    bool done = false;
    platform.Authenticate(SignInInteractivity::CanPromptAlways, [&](SignInStatus status, const LocalUser& user) {
      EXPECT_EQ(status, SignInStatus::Success);
      EXPECT_TRUE(user.authenticated);
      done = true;
    });
    // The answer must not come inside the call, even when nothing needs waiting for.
    EXPECT_FALSE(done);
    // The callback writes to a local by reference, so the helper may not return before it has run.
    StepUntil([&] { return done; });
  }

  std::vector<bool> Report(GamePlatformService& platform, const std::string& board, std::vector<int64_t> scores) {
    std::vector<bool> results;
    // Sends all the reports before any frame runs, then waits for as many answers. The results
    // stand in the order in which the answers came.
    for (auto s : scores) platform.ReportScore(s, board, [&](bool ok) { results.push_back(ok); });
    StepUntil([&] { return results.size() == scores.size(); });
    return results;
  }

  LeaderboardScoreData Load(GamePlatformService& platform, const std::string& board,
                            LeaderboardTimeSpan span = LeaderboardTimeSpan::AllTime) {
    LeaderboardScoreData data;
    bool done = false;
    platform.LoadScores(board, LeaderboardStart::TopScores, 10, LeaderboardCollection::Public, span,
                        [&](const LeaderboardScoreData& d) {
                          // Copied because the reference belongs to the platform and is only
                          // relied on during the callback.
                          data = d;
                          done = true;
                        });
    StepUntil([&] { return done; });
    return data;
  }
};

}  // namespace

TEST_F(GamePlatformTest, ScoresNeedASignInAndTheBoardKeepsTheBestOne) {
  LocalGamePlatform platform;
  // Without a sign-in the report is still answered, with false, so the wait in Report comes to an
  // end.
  EXPECT_EQ(Report(platform, "top_stage", {12}), (std::vector<bool>{false}));
  EXPECT_EQ(Load(platform, "top_stage").status, ResponseStatus::NotAuthorized);
  SignIn(platform);
  // All three reports are accepted, though 20 comes after 35; accepting a score does not mean that
  // it replaces the best one.
  EXPECT_EQ(Report(platform, "top_stage", {12, 35, 20}), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(Report(platform, "", {1}), (std::vector<bool>{false}));
  const auto data = Load(platform, "top_stage");
  EXPECT_EQ(data.status, ResponseStatus::Success);
  ASSERT_EQ(data.scores.size(), 1u);
  EXPECT_EQ(data.scores[0].value, 35);
  EXPECT_EQ(data.scores[0].rank, 1);
  EXPECT_EQ(data.scores[0].userId, platform.user().id);
  ASSERT_TRUE(data.playerScore);
  EXPECT_EQ(data.playerScore->value, 35);
  EXPECT_TRUE(Load(platform, "ascension").scores.empty());
}

TEST_F(GamePlatformTest, LeaderboardsOutliveARestartAndOldScoresLeaveShorterSpans) {
  const auto reported = *engine::DateTime::FromParts(2024, 3, 5, 10, 0, 0, engine::DateTimeKind::Utc);
  engine::Device::SetClock([reported] { return reported; });
  {
    LocalGamePlatform platform;
    SignIn(platform);
    Report(platform, "ascension", {3});
  }
  Restart();
  // The score is now two days old, so it still counts for the weekly span but no longer for the
  // daily one.
  engine::Device::SetClock([reported] { return reported.AddDays(2); });
  LocalGamePlatform platform;
  SignIn(platform);
  const auto allTime = Load(platform, "ascension");
  ASSERT_EQ(allTime.scores.size(), 1u);
  EXPECT_EQ(allTime.scores[0].value, 3);
  // The date is that of the report, not of the restart or the load.
  EXPECT_EQ(allTime.scores[0].date, reported);
  EXPECT_EQ(Load(platform, "ascension", LeaderboardTimeSpan::Weekly).scores.size(), 1u);
  EXPECT_TRUE(Load(platform, "ascension", LeaderboardTimeSpan::Daily).scores.empty());
  platform.ShowLeaderboardUI();
  EXPECT_TRUE(engine::Debug::CapturedContains("Leaderboard ascension: 1. local-player 3"));
}

TEST_F(GamePlatformTest, FakeLogsEachSignInAndFollowsItsScript) {
  FakeGamePlatform platform;
  SignIn(platform);
  SignIn(platform);
  EXPECT_EQ(platform.log.Count("InitializeClient"), 2);
  EXPECT_EQ(platform.log.Count("Authenticate CanPromptAlways"), 2);
  // Set after the sign-in, so only the reports fail and the session stays as it was.
  platform.reportsSucceed = false;
  EXPECT_EQ(Report(platform, "top_stage", {7}), (std::vector<bool>{false}));
  Load(platform, "top_stage");
  platform.ShowLeaderboardUI();
  EXPECT_EQ(platform.log.calls().back(), "ShowLeaderboardUI");
  EXPECT_EQ(platform.log.Count("LoadScores top_stage TopScores 10 Public AllTime"), 1);
  EXPECT_EQ(platform.log.Count("ReportScore top_stage 7"), 1);

  FakeGamePlatform failing;
  failing.signInSucceeds = false;
  failing.InitializeClient();
  // Starts with the value the test does not expect, so Canceled can only have come from the
  // callback.
  SignInStatus status = SignInStatus::Success;
  bool done = false;
  failing.Authenticate(SignInInteractivity::CanPromptAlways, [&](SignInStatus s, const LocalUser&) {
    status = s;
    done = true;
  });
  StepUntil([&] { return done; });
  EXPECT_EQ(status, SignInStatus::Canceled);
  EXPECT_FALSE(failing.signedIn());
}
