/*
 * Checks timed player buffs: how they are added, counted down, ended and saved. A buff's time left
 * is its duration in minutes minus the clock time since its start, while the countdown that
 * reports it steps once per game second, so stopped or faster game time changes the reports but
 * not the expiry time. The fixture collects the reported seconds in one list per buff type, and
 * the tests compare these with the records, the player's stats and the engine's time scale.
 */
#include "battle/buffs/PlayerBuffManager.h"

#include <vector>

#include "support/BattleTestKit.h"
#include "combat/status/SEManager.h"
#include "data/clock/TimeManager.h"
#include "screens/dialog/BackkeyManager.h"
#include "screens/dialog/DialogManager.h"

// The game clock of these tests counts the engine's unscaled frames from one network answer
// (the loopback source is refused, so the device clock is read once), so buffs run out by
// stepped time only.
class PlayerBuffTest : public BattleTest {
 protected:
  // An empty edit is skipped, because calling an empty std::function throws.
  void Start(std::function<void(PlayerData&)> edit = {}) {
    PlantPlayer([&](PlayerData& p) {
      if (edit) edit(p);
    });
    StartMain();
    HoldStageLoop();
    auto* clock = engine::GameObject::Create("Clock")->AddComponent<TimeManager>();
    clock->urls = {"http://127.0.0.1:9/"};
    // A failed assertion leaves only this function: Listen is then skipped, yet the test body goes
    // on.
    ASSERT_TRUE(eng.RunUntil([] { return TimeManager::Ins() && TimeManager::Ins()->HasReceivedTime(); }, 600));
    Listen();
  }
  // Despite their names these events also fire for every countdown report, so the lists grow while
  // a buff runs.
  void Listen() {
    auto* buffs = PlayerBuffManager::Ins();
    buffs->GameSpeedBuffAdded.Add(this, [this](double t) { speedLeft.push_back(t); });
    buffs->AutoSkillBuffAdded.Add(this, [this](double t) { autoLeft.push_back(t); });
    buffs->GainGoldBuffAdded.Add(this, [this](double t) { goldLeft.push_back(t); });
  }
  PlayerBuffManager& Buffs() { return *PlayerBuffManager::Ins(); }
  // The pointer belongs to the player data, so look it up again after time has passed. Null means
  // that no such buff is held, which is how the tests recognise an ended one.
  const PlayerBuffData* Record(PlayerBuffType type) {
    for (const auto& b : Stage().PlayerData.PlayerBuffs)
      if (b->Type == type) return b.get();
    return nullptr;
  }
  // Runs until the given real (unscaled) seconds of the game clock have passed.
  void RunClock(double seconds) {
    const engine::DateTime end = TimeManager::Now().AddSeconds(seconds);
    ASSERT_TRUE(eng.RunUntil([&] { return TimeManager::Now() - end >= 0; }, 10 * seconds + 10));
  }
  std::vector<double> speedLeft, autoLeft, goldLeft;
};

TEST_F(PlayerBuffTest, ABuffOfAHeldTypeLengthensItsRecordAndKeepsItsStart) {
  Start();
  // Written straight into the player data to give it a start 50 minutes ago; the manager's AddBuff
  // below takes no start time.
  Stage().PlayerData.AddBuff(PlayerBuffType::GameSpeed, 60, TimeManager::Now().AddMinutes(-50));
  const engine::DateTime start = Record(PlayerBuffType::GameSpeed)->StartTime;
  Buffs().AddBuff(PlayerBuffType::GameSpeed, 30);
  ASSERT_EQ(Stage().PlayerData.PlayerBuffs.size(), 1u);
  EXPECT_DOUBLE_EQ(Record(PlayerBuffType::GameSpeed)->DurationTime, 90);
  EXPECT_EQ(Record(PlayerBuffType::GameSpeed)->StartTime - start, 0);
  ASSERT_FALSE(speedLeft.empty());
  // 60 + 30 minutes less the 50 already passed leaves 40 minutes, or 2400 s.
  EXPECT_NEAR(speedLeft.back(), 40 * 60, 0.01);
  EXPECT_FLOAT_EQ(Stage().PlayerStat.GameSpd, 2.5f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 2.5f);
  EXPECT_EQ(store->Load(PlayerData::kSaveKey).value()["PlayerBuffs"][0]["DurationTime"].get<double>(), 90);
}

TEST_F(PlayerBuffTest, EachBuffCountsDownOnceAGameSecondAndEndsAtItsOwnTime) {
  Start();
  Buffs().AddBuff(PlayerBuffType::GameSpeed, 1);
  Buffs().AddBuff(PlayerBuffType::UseAutoSkill, 2);
  EXPECT_TRUE(Stage().PlayerStat.UseAutoSkill);
  speedLeft.clear();
  RunClock(20);
  // 20 real seconds at game speed 2.5 are 50 game seconds: one report per game second.
  EXPECT_NEAR(static_cast<double>(speedLeft.size()), 50, 2);
  // The buff lasts 60 real seconds, of which 20 have passed.
  EXPECT_NEAR(speedLeft.back(), 40, 1);

  Buffs().AddBuff(PlayerBuffType::GainGold, 3);
  EXPECT_FLOAT_EQ(Stage().PlayerStat.GainGold, 2);
  EXPECT_EQ(Stage().PlayerData.PlayerBuffs.size(), 3u) << "a new buff restarts the others without losing one";

  // Now 61 s in: the 60 s speed buff is over, the 120 s skill buff is not.
  RunClock(41);
  EXPECT_EQ(Record(PlayerBuffType::GameSpeed), nullptr);
  EXPECT_FLOAT_EQ(Stage().PlayerStat.GameSpd, PlayerStat::kBaseGameSpd);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, PlayerStat::kBaseGameSpd);
  ASSERT_GE(speedLeft.size(), 2u);
  EXPECT_LE(speedLeft.back(), 0) << "the last report is zero or negative";
  EXPECT_NE(Record(PlayerBuffType::UseAutoSkill), nullptr);
  EXPECT_TRUE(Stage().PlayerStat.UseAutoSkill);

  // At 122 s the skill buff is over too. The gold buff began at 20 s and lasts 180 s, so it ends
  // at 200 s, within the next run to 202 s.
  RunClock(61);
  EXPECT_EQ(Record(PlayerBuffType::UseAutoSkill), nullptr);
  EXPECT_FALSE(Stage().PlayerStat.UseAutoSkill);
  EXPECT_NE(Record(PlayerBuffType::GainGold), nullptr);
  RunClock(80);
  EXPECT_TRUE(Stage().PlayerData.PlayerBuffs.empty());
  EXPECT_FLOAT_EQ(Stage().PlayerStat.GainGold, 1);
  EXPECT_TRUE(store->Load(PlayerData::kSaveKey).value()["PlayerBuffs"].empty());
}

TEST_F(PlayerBuffTest, ARebuildWhileTheSpeedBuffRunsKeepsOneCountdownAtFullSpeed) {
  Start();
  Buffs().AddBuff(PlayerBuffType::GameSpeed, 10);
  SEManager::Ins()->Apply();
  SEManager::Ins()->Apply();
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 2.5f);
  speedLeft.clear();
  RunClock(8);
  EXPECT_NEAR(static_cast<double>(speedLeft.size()), 20, 2) << "one countdown: 8 s at 2.5 are 20 game seconds";
}

TEST_F(PlayerBuffTest, TheCountdownHoldsWhileTimeStopsAndThenReportsTheRealTimeLeft) {
  Start();
  Buffs().AddBuff(PlayerBuffType::UseAutoSkill, 1);
  DialogManager::Ins()->OpenConfirmAndCancel("QuitGame", "QuitGameDesc", [] {});
  eng.Step();
  ASSERT_FLOAT_EQ(engine::Time::timeScale, 0);
  autoLeft.clear();
  Buffs().AddBuff(PlayerBuffType::GameSpeed, 1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0) << "the speed buff does not start time behind the dialog";
  // Adding a buff restarts the others and may report at once, so both lists are emptied: anything
  // found later would come from a countdown.
  autoLeft.clear();
  speedLeft.clear();
  // Both one-minute buffs pass their end on the real clock, but no game second elapses to notice
  // it.
  RunClock(70);
  EXPECT_TRUE(autoLeft.empty());
  EXPECT_TRUE(speedLeft.empty());
  EXPECT_NE(Record(PlayerBuffType::UseAutoSkill), nullptr);

  BackkeyManager::Ins()->UseBackkey(true);
  // Even at the base speed of 1.25 this gives 1.875 game seconds, more than the wait needs.
  RunClock(1.5);  // the wait of one game second that the stop interrupted
  EXPECT_EQ(Record(PlayerBuffType::UseAutoSkill), nullptr) << "the first step after the stop ends the late buff";
  ASSERT_FALSE(autoLeft.empty());
  EXPECT_LE(autoLeft.back(), 0);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, PlayerStat::kBaseGameSpd) << "the speed buff ended too";
}

TEST_F(PlayerBuffTest, ABuffThatRanOutWhileTheGameWasClosedEndsInTheFirstStep) {
  PlantPlayer([](PlayerData& p) {
    p.AddBuff(PlayerBuffType::GameSpeed, 60, engine::DateTime::UtcNow().AddHours(-2));
  });
  engine::SceneManager::LoadScene("Main");
  // Start is not used here because it steps the engine before listening, and the reports of the
  // first step would be missed.
  Listen();
  eng.Step();
  EXPECT_TRUE(Stage().PlayerData.PlayerBuffs.empty());
  ASSERT_EQ(speedLeft.size(), 2u);
  // An hour's buff that began two hours ago is 3600 s overdue; the bound leaves one second of
  // slack.
  EXPECT_LE(speedLeft[0], -3599);
  EXPECT_LE(speedLeft[1], -3599);
  EXPECT_FLOAT_EQ(Stage().PlayerStat.GameSpd, PlayerStat::kBaseGameSpd);
}

TEST_F(PlayerBuffTest, AStartInTheFutureCountsNoTimeAsPassed) {
  Start();
  Stage().PlayerData.AddBuff(PlayerBuffType::GainGold, 5, TimeManager::Now().AddHours(3));
  // The record was added behind the manager's back, so the countdowns are restarted by hand.
  // Counting the start as three hours of negative time would report 11100 s instead of 300.
  Buffs().RunAllBuffs();
  ASSERT_FALSE(goldLeft.empty());
  EXPECT_DOUBLE_EQ(goldLeft.back(), 5 * 60);
}
