// The stage loop's clock: when a set-up hands over to the run, when an emptied field is won,
// how long the lose sequence takes. Times are game seconds, as the stage loop counts them.
#include <optional>

#include "support/BattleTestKit.h"
#include "battle/LoseStagePanel.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

// A wait ends at the first frame at or after its time, so a chain of waits runs late by up to a
// frame (1/64 s of real time, 0.0195 s of game time) each: five frames cover every chain here and
// stay far below the half second or more that a changed wait would move an event.
constexpr double kFrames = 0.1;

}  // namespace

class StageTimingTest : public BattleTest {
 protected:
  // Runs until the game clock reaches t.
  void RunToGameTime(double t) {
    ASSERT_TRUE(eng.RunUntil([&] { return engine::Time::time >= t; }, 60)) << t;
  }
  // Steps frame by frame until the predicate holds; the game time at that moment.
  std::optional<double> TimeWhen(const std::function<bool()>& pred, double maxSeconds = 30) {
    if (!eng.RunUntil(pred, maxSeconds)) return std::nullopt;
    return engine::Time::time;
  }
  bool PanelShown() { return Stage().LoseStagePanel && Stage().LoseStagePanel->gameObject()->activeSelf(); }
};

struct SetUpCase {
  const char* name;
  int stage;
  double panelAt;  // game seconds after the set-up began; negative: never shown
  double runAt;
};

class SetUpTimingTest : public StageTimingTest, public ::testing::WithParamInterface<SetUpCase> {};

// Background (none, or 2 s + panel + 2 s), banner 1 s, then the boss warning 4 s or the crate
// wait 1 s; the run begins when they are over.
TEST_P(SetUpTimingTest, TheRunBeginsWhenTheBackgroundTheBannerAndTheBossWarningOrCrateWaitAreOver) {
  const SetUpCase& c = GetParam();
  PlantPlayer([&](PlayerData& p) {
    p.Stage = c.stage;
    p.TopStage = c.stage;
  });
  engine::SceneManager::LoadScene("Main");
  const double begin = engine::Time::time;
  eng.Step();
  std::optional<double> panel;
  const auto run = TimeWhen([&] {
    if (!panel && PanelShown()) panel = engine::Time::time;
    return Stage().cStageSequence.IsRunning();
  });
  ASSERT_TRUE(run);
  EXPECT_NEAR(*run - begin, c.runAt, kFrames);
  if (c.panelAt < 0) {
    EXPECT_FALSE(panel);
  } else {
    ASSERT_TRUE(panel);
    EXPECT_NEAR(*panel - begin, c.panelAt, kFrames);
  }
  // Wave 0 leaves after a zero-second wait: the field fills as the run begins.
  EXPECT_TRUE(eng.RunUntil([&] { return LiveEnemies() > 0; }, 2 * kFrames));
}

INSTANTIATE_TEST_SUITE_P(
    Stages, SetUpTimingTest,
    ::testing::Values(SetUpCase{"StageOneBackgroundAtOnce", 1, -1, 2},
                      SetUpCase{"RowWithoutBackground", 2, -1, 2},
                      SetUpCase{"BossRowWarnsFourSeconds", 10, -1, 5},
                      SetUpCase{"LaterRowChangesBehindThePanel", 12, 2, 6},
                      SetUpCase{"WrappedFirstRowChangesBehindThePanel", 13, 2, 6},
                      SetUpCase{"WrappedBossRow", 22, -1, 5},
                      SetUpCase{"WrappedLastRow", 24, 2, 6}),
    [](const ::testing::TestParamInfo<SetUpCase>& info) { return std::string(info.param.name); });

struct WinLookCase {
  const char* name;
  // A straggler out of every hero's reach stands on the field over [from, to) game seconds
  // after the last wave; from < 0: none.
  double from, to;
  double wonAt;  // game seconds after the last wave
};

class WinLookTest : public StageTimingTest, public ::testing::WithParamInterface<WinLookCase> {};

// Looks at 2 s after the last wave and every 2 s after; the win comes at the look that finds the
// field empty after an earlier look also found it empty.
TEST_P(WinLookTest, TheStageIsWonAtTheSecondEmptyLook) {
  const WinLookCase& c = GetParam();
  // Stage 2 sends one wave of no enemies: the last wave is out as the run begins.
  Tables().StageChart.Find("2")->Count = {0};
  PlantPlayer([](PlayerData& p) { p.Stage = 2; });
  StartMain();
  std::optional<double> wonAt;
  Stage().StageChanged.Add([&] {
    if (!wonAt) wonAt = engine::Time::time;
  });
  const auto last = TimeWhen([&] { return Stage().LastEnemiesSpawned; });
  ASSERT_TRUE(last);
  ASSERT_EQ(LiveEnemies(), 0);
  if (c.from >= 0) {
    RunToGameTime(*last + c.from);
    EnemyBase* straggler = PlaceEnemy("e_weak", {0, 15});
    RunToGameTime(*last + c.to);
    ASSERT_FALSE(wonAt) << "won at " << *wonAt - *last << " with the straggler on the field";
    straggler->Destroy();
  }
  ASSERT_TRUE(eng.RunUntil([&] { return wonAt.has_value(); }, 20));
  EXPECT_NEAR(*wonAt - *last, c.wonAt, kFrames);
  EXPECT_EQ(Stage().PlayerData.Stage, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Looks, WinLookTest,
    ::testing::Values(WinLookCase{"EmptyFieldWinsAtTheSecondLook", -1, 0, 4},
                      WinLookCase{"EnemySeenAtTheFirstLook", 1, 3, 6},
                      WinLookCase{"EnemySeenAtTwoFirstLooks", 1, 5, 8},
                      WinLookCase{"EnemySeenAfterTheFirstEmptyLookDelaysOneLook", 3, 5, 6},
                      WinLookCase{"EnemySeenAtTwoLooksAfterTheFirstEmptyOne", 3, 7, 8}),
    [](const ::testing::TestParamInfo<WinLookCase>& info) { return std::string(info.param.name); });

// Stop and fade for 2 s, the panel for 2 s, then the field is cleared, the stage steps back and
// restarts, and no wave of the lost stage comes after that.
TEST_F(StageTimingTest, TheLoseSequenceClearsTheFieldFourSecondsAfterTheWallFalls) {
  // Stage 2 sends a wave every 2 s for 10 s, one enemy each.
  Tables().StageChart.Find("2")->Count = {1, 1, 1, 1, 1, 1};
  PlantPlayer([](PlayerData& p) { p.Stage = 2; });
  StartMain();
  ASSERT_TRUE(eng.RunUntil([&] { return Stage().cStageSequence.IsRunning(); }, 10));
  HoldHeroes();
  RunToGameTime(engine::Time::time + 1);
  std::optional<double> stepBack;
  Stage().StageChanged.Add([&] {
    if (!stepBack) stepBack = engine::Time::time;
  });
  const double fell = engine::Time::time;
  Stage().LoseStage();
  std::optional<double> panel, cleared;
  EnemyBase* late = nullptr;
  auto watch = [&] {
    if (!panel && PanelShown()) panel = engine::Time::time;
    if (!cleared && LiveEnemies() == 0) cleared = engine::Time::time;
  };
  // A wave that comes during the first two seconds is stopped at the next step of the sequence.
  ASSERT_TRUE(eng.RunUntil([&] { watch(); return engine::Time::time >= fell + 1.5; }, 10));
  late = PlaceEnemy("e_weak", {0, 8}, 2, true);
  eng.Step();
  EXPECT_LT(late->Rb->velocity().y, 0);
  ASSERT_TRUE(eng.RunUntil([&] { watch(); return engine::Time::time >= fell + 2 + kFrames; }, 10));
  EXPECT_EQ(late->Rb->velocity().y, 0);
  EXPECT_TRUE(late->gameObject()->activeSelf());
  ASSERT_TRUE(eng.RunUntil([&] { watch(); return cleared.has_value(); }, 10));
  ASSERT_TRUE(panel);
  EXPECT_NEAR(*panel - fell, 2, kFrames);
  EXPECT_NEAR(*cleared - fell, 4, kFrames);
  EXPECT_FALSE(late->gameObject()->activeSelf());
  ASSERT_TRUE(stepBack);
  EXPECT_NEAR(*stepBack - fell, 4, kFrames);
  EXPECT_EQ(Stage().PlayerData.Stage, 1);
  EXPECT_FALSE(Stage().cLoseSeq.valid());
  // Stage 1's set-up takes 2 s; the lost stage's waves at 2 s to 10 s of its run never come.
  while (!Stage().cStageSequence.IsRunning()) {
    ASSERT_EQ(LiveEnemies(), 0) << "at " << engine::Time::time - fell;
    ASSERT_LT(engine::Time::time - fell, 4 + 2 + kFrames);
    eng.Step();
  }
  EXPECT_NEAR(engine::Time::time - fell, 6, kFrames);
}

// The enemies still standing when the wall falls are stopped at once and again at every step.
TEST_F(StageTimingTest, EnemiesStopWhenTheWallFallsAndLeaveWithTheRestart) {
  PlantPlayer([](PlayerData& p) { p.Stage = 2; });
  StartMain();
  ASSERT_TRUE(eng.RunUntil([&] { return Stage().cStageSequence.IsRunning(); }, 10));
  HoldHeroes();
  EnemyBase* walker = PlaceEnemy("e_weak", {0, 8}, 2, true);
  eng.Step();
  ASSERT_LT(walker->Rb->velocity().y, 0);
  const double fell = engine::Time::time;
  Stage().LoseStage();
  eng.Step();
  EXPECT_EQ(walker->Rb->velocity().y, 0);
  RunToGameTime(fell + 4 - kFrames);
  EXPECT_TRUE(walker->gameObject()->activeSelf());
  RunToGameTime(fell + 4 + kFrames);
  EXPECT_FALSE(walker->gameObject()->activeSelf());
}
