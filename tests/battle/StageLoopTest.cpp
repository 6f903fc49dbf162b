/*
 * Plays the stage loop in the main scene from set-up through waves to a win or a loss, and checks
 * what each outcome leaves behind. A test usually plants a save, edits the tables if it needs
 * other waves, starts the scene and steps the engine until a condition holds. Progress is read
 * from the stage's coroutine handles, its last-wave flag and its stage-changed event, and the
 * results from the live objects and the stored player record. Parameterised suites repeat the
 * background and step-back checks over several stages.
 */
#include <optional>

#include "support/BattleTestKit.h"
#include "battle/LoseStagePanel.h"
#include "battle/PlayerLine.h"
#include "battle/input/BattleInputManager.h"
#include "engine/ui/Button.h"
#include "screens/bars/PlayerUi.h"
#include "screens/dialog/DialogBossWarning.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Preferences.h"
#include "shell/sound/SoundManager.h"

namespace {

// Enemies the heroes cannot kill, six to a stage: the wall of three lines will fall.
void MakeEnemiesInvulnerable(CsvData& tables) {
  // Both loops change every row, because a loss moves the player to another stage whose enemies
  // must be just as tough. A count list holds one entry per wave, so {6} is a single wave of six.
  for (auto& [id, row] : tables.EnemyChart) row.Hp = 1e12;
  for (auto& [no, row] : tables.StageChart) row.Count = {6};
}

// Steps frame by frame until the predicate holds; the game time at that moment.
std::optional<double> TimeWhen(engine::Engine& eng, const std::function<bool()>& pred, double maxSeconds) {
  // Running out of time gives an empty result, so callers assert on it before reading the time.
  if (!eng.RunUntil(pred, maxSeconds)) return std::nullopt;
  return engine::Time::time;
}

}  // namespace

// No save is planted here, which is what makes this a first play.
TEST_F(BattleTest, FirstPlayPutsTheStartHeroesInSlotsOneToFiveAndStoresTheClearedFlag) {
  StartMain();
  ASSERT_EQ(HeroBase::Heroes.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    HeroBase* hero = HeroBase::Heroes[i].Get();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->Data->Id, std::string(ConstantData::StartHeroes[i]));
    EXPECT_EQ(hero->Data->SlotNo, static_cast<int>(i) + 1);
    EXPECT_EQ(hero->transform()->parent(), Stage().Slots[i]->transform());
    EXPECT_EQ(hero->transform()->GetSiblingIndex(), 0);
  }
  const auto stored = StoredPlayer();
  EXPECT_FALSE(stored["IsFirstPlay"].get<bool>());
  EXPECT_TRUE(stored["OnDmgText"].get<bool>());
  EXPECT_EQ(stored["PlayAppCount"].get<int>(), 2);
  EXPECT_EQ(Stage().PlayerData.Stage, 1);
}

// Heroes are created in the order of their records, not of their slots. Hero 10001 is moved to
// slot 4 and still comes first in the list, under Slots[3]; 10004 comes fourth, under Slots[0].
TEST_F(BattleTest, ReturningPlayerGetsTheSavedHeroesInRecordOrder) {
  PlantPlayer([](PlayerData& p) {
    p.FindHero("10001")->SlotNo = 4;
    p.FindHero("10004")->SlotNo = 1;
  });
  StartMain();
  ASSERT_EQ(HeroBase::Heroes.size(), 5u);
  EXPECT_EQ(HeroBase::Heroes[0]->Data->Id, "10001");
  EXPECT_EQ(HeroBase::Heroes[0]->transform()->parent(), Stage().Slots[3]->transform());
  EXPECT_EQ(HeroBase::Heroes[3]->transform()->parent(), Stage().Slots[0]->transform());
}

TEST_F(BattleTest, AStageIsWonNoSoonerThanFourSecondsAfterItsLastWave) {
  PlantPlayer();
  StartMain();
  std::vector<double> stageChanges;
  Stage().StageChanged.Add([&] { stageChanges.push_back(engine::Time::time); });
  const auto lastWave = TimeWhen(eng, [&] { return Stage().LastEnemiesSpawned; }, 30);
  ASSERT_TRUE(lastWave);
  ASSERT_TRUE(eng.RunUntil([&] { return !stageChanges.empty(); }, 60));
  // This is a lower bound only, since the heroes also need time to clear the field. The 1e-9
  // absorbs rounding in the summed frame times.
  EXPECT_GE(stageChanges.front() - *lastWave, 4.0 - 1e-9);
  EXPECT_EQ(Stage().PlayerData.Stage, 2);
  EXPECT_EQ(StoredPlayer()["Stage"].get<int>(), 2);
  EXPECT_EQ(StoredPlayer()["TopStage"].get<int>(), 2);
  EXPECT_GT(Stage().PlayerData.Gold, 0);
  EXPECT_EQ(stageChanges.size(), 1u);
  // The next stage sets up and sends its own waves.
  EXPECT_TRUE(eng.RunUntil([&] { return Stage().LastEnemiesSpawned; }, 30));
}

TEST_F(BattleTest, AnEnemyLeftOnTheFieldHoldsTheWin) {
  PlantPlayer();
  StartMain();
  ASSERT_TRUE(eng.RunUntil([&] { return Stage().LastEnemiesSpawned; }, 30));
  // A straggler out of every hero's view, standing still above the field.
  EnemyBase* straggler = PlaceEnemy("e_weak", {0, 15});
  // Long enough for several looks at the field, each of which has to find the straggler and put
  // off the win.
  eng.RunFor(20);
  EXPECT_TRUE(straggler->gameObject()->activeSelf());
  EXPECT_EQ(Stage().PlayerData.Stage, 1);
  straggler->Destroy();
  // The win needs two looks 2 s apart that find the field empty. That takes at most 4 game seconds
  // from here, so 6 s is enough.
  eng.RunFor(6);
  EXPECT_EQ(Stage().PlayerData.Stage, 2);
}

TEST_F(BattleTest, StagesPastTheLastRowWrapRoundTheTable) {
  StartMain();
  // The expected rows below hold only for a table of twelve rows.
  ASSERT_EQ(Tables().StageChart.size(), 12u);
  // Stages count from 1, so multiples of 12 are the edge: 24 and 120 must give row 12, not 0, and
  // 25 and 121 start again at row 1.
  struct Case {
    int stage, row;
  } cases[] = {{1, 1}, {11, 11}, {12, 12}, {13, 1}, {14, 2}, {22, 10}, {24, 12}, {25, 1}, {120, 12}, {121, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    EXPECT_EQ(Stage().GetStageNo(c.stage), c.row);
  }
  EXPECT_TRUE(Stage().CheckBossStage(10));
  EXPECT_TRUE(Stage().CheckBossStage(22));
  EXPECT_FALSE(Stage().CheckBossStage(11));
}

// One start of the scene at a given stage. The name becomes part of the test's name, so it must be
// unique and made of letters and digits; bg is only the beginning of the background object's name.
struct BackgroundCase {
  const char* name;
  int stage;
  double firstSeen;  // seconds after the set-up began
  const char* bg;
  const char* bgm;
};

class BackgroundTest : public BattleTest, public ::testing::WithParamInterface<BackgroundCase> {};

TEST_P(BackgroundTest, TheBackgroundChangesAtOnceOnStageOneAndBehindThePanelOnLaterRows) {
  const BackgroundCase& c = GetParam();
  PlantPlayer([&](PlayerData& p) { p.Stage = c.stage; });
  // The scene is loaded directly so that the clock is read before the first frame of the set-up.
  engine::SceneManager::LoadScene("Main");
  const double begin = engine::Time::time;
  eng.Step();
  const auto seen = TimeWhen(eng, [&] { return static_cast<bool>(Stage().Bg); }, 10);
  ASSERT_TRUE(seen);
  // A frame is about 0.0195 s of game time, so 0.05 allows roughly two frames of delay.
  EXPECT_NEAR(*seen - begin, c.firstSeen, 0.05);
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test: whatever follows the prefix in the name is accepted.
  EXPECT_EQ(Stage().Bg->name().rfind(c.bg, 0), 0u) << Stage().Bg->name();
  EXPECT_EQ(SoundManager::Ins()->currentBgm, c.bgm);
}

// Stage 13 uses row 1 but is expected after 4 s, not at once: the immediate change belongs to the
// real stage 1, not to the row it wraps to.
INSTANTIATE_TEST_SUITE_P(
    Rows, BackgroundTest,
    ::testing::Values(BackgroundCase{"StageOne", 1, 0, "Bg_Field", "bgm_field"},
                      BackgroundCase{"RowWithoutBackgroundTakesTheNearestLowerOne", 5, 0, "Bg_Field", "bgm_field"},
                      BackgroundCase{"RowNamingMusicOnlyPlaysTheLowerRowsMusic", 3, 0, "Bg_Field", "bgm_field"},
                      BackgroundCase{"WrappedFirstRowChangesBehindThePanel", 13, 4, "Bg_Field", "bgm_field"},
                      BackgroundCase{"LaterRowWithItsOwnBackground", 12, 4, "Bg_Cave", "bgm_cave"}),
    [](const ::testing::TestParamInfo<BackgroundCase>& info) { return std::string(info.param.name); });

TEST_F(BattleTest, ABrokenWallStepsBackOneStageClearsTheFieldAndRestarts) {
  MakeEnemiesInvulnerable(Tables());
  PlantPlayer([](PlayerData& p) { p.Stage = 12; });
  StartMain();
  int stageChanges = 0;
  Stage().StageChanged.Add([&] { ++stageChanges; });
  // The handle is valid while the lose sequence runs. This wait catches its first moments, and the
  // one further down its end.
  ASSERT_TRUE(eng.RunUntil([&] { return Stage().cLoseSeq.valid(); }, 60));
  EXPECT_LE(Stage().Hp, 0);
  EXPECT_TRUE(BattleInputManager::Ins()->isPause);
  EXPECT_FALSE(engine::FindObjectOfType<PlayerUi>()->AscensionBtn->enabled());
  for (const auto& line : Stage().PlayerLines) EXPECT_EQ(line->count, 0);
  // Every slot loses its level display and its button at once.
  for (const auto& slot : Stage().Slots) {
    EXPECT_FALSE(slot->LvObj->activeSelf());
    EXPECT_FALSE(slot->LvUpBtn->enabled());
  }
  ASSERT_TRUE(eng.RunUntil([&] { return !Stage().cLoseSeq.valid(); }, 10));
  EXPECT_EQ(Stage().PlayerData.Stage, 11);
  EXPECT_EQ(StoredPlayer()["Stage"].get<int>(), 11);
  EXPECT_EQ(stageChanges, 1);
  EXPECT_EQ(LiveEnemies(), 0);
  EXPECT_FALSE(BattleInputManager::Ins()->isPause);
  EXPECT_TRUE(engine::FindObjectOfType<PlayerUi>()->AscensionBtn->enabled());
  // The restart: fresh heroes, restored slots and lines at the next run, the lower stage's waves.
  EXPECT_EQ(HeroBase::Heroes.size(), 5u);
  for (const auto& slot : Stage().Slots) {
    EXPECT_TRUE(slot->LvObj->activeSelf());
    EXPECT_TRUE(slot->LvUpBtn->enabled());
  }
  // Hp and the lines are refilled when the run begins, not when the lose sequence ends, so they
  // are checked only after this wait. Hp counts one for each line.
  ASSERT_TRUE(eng.RunUntil([&] { return Stage().cStageSequence.IsRunning(); }, 10));
  EXPECT_EQ(Stage().Hp, static_cast<int>(Stage().PlayerLines.size()));
  for (const auto& line : Stage().PlayerLines) EXPECT_EQ(line->count, 1);
}

// The stage being lost and the stage expected once the lose sequence is over.
struct StepBackCase {
  int from, to;
};

class StepBackTest : public BattleTest, public ::testing::WithParamInterface<StepBackCase> {};

// Stage 10 is a boss stage, so a loss on 11 stays on 11 while 12 goes back to 11 and 2 to 1. Stage
// 1 has nothing below it and stays.
TEST_P(StepBackTest, LosingStepsBackUnlessTheStageBelowIsABossStage) {
  const StepBackCase& c = GetParam();
  MakeEnemiesInvulnerable(Tables());
  PlantPlayer([&](PlayerData& p) { p.Stage = c.from; });
  StartMain();
  int stageChanges = 0;
  Stage().StageChanged.Add([&] { ++stageChanges; });
  ASSERT_TRUE(eng.RunUntil([&] { return Stage().cLoseSeq.valid(); }, 60));
  ASSERT_TRUE(eng.RunUntil([&] { return !Stage().cLoseSeq.valid(); }, 10));
  EXPECT_EQ(Stage().PlayerData.Stage, c.to);
  // The step back raises the event even where the stage stays at 1; a boss below raises none.
  EXPECT_EQ(stageChanges, c.from == 11 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Stages, StepBackTest,
                         ::testing::Values(StepBackCase{12, 11}, StepBackCase{11, 11}, StepBackCase{1, 1},
                                           StepBackCase{2, 1}),
                         [](const ::testing::TestParamInfo<StepBackCase>& info) {
                           // Names are built from the starting stage alone, as in From12, so two
                           // cases may not share one.
                           return "From" + std::to_string(info.param.from);
                         });

TEST_F(BattleTest, WallBreaksDuringTheLoseSequenceStartNoSecondOne) {
  MakeEnemiesInvulnerable(Tables());
  PlantPlayer([](PlayerData& p) { p.Stage = 12; });
  StartMain();
  ASSERT_TRUE(eng.RunUntil([&] { return Stage().cLoseSeq.valid(); }, 60));
  // A copy of the running handle. If a further LoseStage call started a new sequence, the stage's
  // handle would no longer equal it.
  const engine::Coroutine first = Stage().cLoseSeq;
  Stage().LoseStage();
  Stage().LoseStage();
  EXPECT_TRUE(Stage().cLoseSeq == first);
  ASSERT_TRUE(eng.RunUntil([&] { return !Stage().cLoseSeq.valid(); }, 10));
  // From 12 a repeated step back would also rest on 11, because 10 is a boss stage; the handle
  // comparison above is what rules out a second sequence.
  EXPECT_EQ(Stage().PlayerData.Stage, 11);
}

TEST_F(BattleTest, ABossStageWarnsAndSendsItsBossThreeSecondsIntoTheRun) {
  PlantPlayer([](PlayerData& p) { p.Stage = 10; });
  StartMain();
  ASSERT_TRUE(eng.RunUntil([&] { return Stage().cStageSequence.IsRunning(); }, 10));
  EXPECT_EQ(engine::FindObjectsOfType<DialogBossWarning>().size(), 1u);
  // Timed from the start of the run, since the banner and the boss warning have already taken
  // about 5 s of set-up.
  const double runStart = engine::Time::time;
  auto bossOut = [] {
    for (const auto& e : EnemyBase::Enemies)
      if (e && e->isBoss) return true;
    return false;
  };
  const auto seen = TimeWhen(eng, bossOut, 10);
  ASSERT_TRUE(seen);
  EXPECT_NEAR(*seen - runStart, 3.0, 0.05);
}

// The player's switches set the volumes as the main scene starts: music fades up to full over
// 1 s or is stored silent; effects are stored silent when switched off and keep their volume
// otherwise.
TEST_F(BattleTest, TheMusicAndEffectSwitchesSetTheVolumesAtTheStart) {
  struct Case {
    const char* name;
    bool onBgm, onSfx;
    float music, effects;
  } cases[] = {
      {"both on", true, true, 1, 1},
      {"music off", false, true, 0, 1},
      {"effects off", true, false, 1, 0},
      {"both off", false, false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One sound manager serves the whole run: each case starts from full volumes.
    SoundManager::Ins()->changeBGMVolume(1);
    // The sound manager outlives each case, so a volume silenced by the previous one would
    // otherwise carry over.
    SoundManager::Ins()->changeSFXVolume(1);
    PlantPlayer([&](PlayerData& p) {
      p.OnBGM = c.onBgm;
      p.OnSFX = c.onSfx;
    });
    StartMain();
    // Covers the 1 s music fade with a little to spare.
    eng.RunFor(1.2);
    auto sources = SoundManager::Ins()->gameObject()->GetComponents<engine::AudioSource>();
    ASSERT_EQ(sources.size(), 7u);  // the music, five effects, the normal attacks'
    EXPECT_FLOAT_EQ(sources[0]->volume, c.music);
    for (size_t i = 1; i < sources.size(); ++i) EXPECT_FLOAT_EQ(sources[i]->volume, c.effects) << i;
    // The default of -1 matches no expected volume, so a key that was never stored fails even
    // where 0 is expected.
    EXPECT_FLOAT_EQ(engine::Preferences::GetFloat(SoundManager::kVolumeSfxKey, -1), c.effects);
    EXPECT_FLOAT_EQ(engine::Preferences::GetFloat(SoundManager::kVolumeBgmKey, -1), c.music);
  }
}
