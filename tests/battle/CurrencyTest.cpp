/*
 * Checks how the player's balances move: direct changes to gold, soul stones and magicite, the pay
 * and reset of an ascension, kill gold that meets one, and the dialogs and saves around them. A
 * test plants a player record, starts the main scene, acts through Stage() or the dialogs, and
 * compares the live PlayerData with the record read back by StoredPlayer(). The two may differ
 * after a gold change, which stays in memory until something saves. Planting comes before
 * StartMain(), and listeners are added after it.
 */
#include "support/BattleTestKit.h"
#include "data/clock/TimeManager.h"
#include "screens/dialog/BackkeyManager.h"
#include "screens/dialog/DialogController.h"
#include "screens/dialog/DialogManager.h"
#include "support/ui/UiDriver.h"
#include "shell/lifecycle/GameManager.h"

class CurrencyTest : public BattleTest {
 protected:
  // Gold 5000, level 40 and Front 2 all differ from what an ascension leaves behind (level 1,
  // Front 0), so a reset shows on each of them. TopStage starts equal to Stage, which lets a test
  // tell the kept value from the reset one.
  void Start(int stage) {
    PlantPlayer([&](PlayerData& p) {
      p.Stage = stage;
      p.TopStage = stage;
      p.Gold = 5000;
      p.Slots[0]->Lv = 40;
      p.Slots[0]->AtkData.Front = 2;
    });
    StartMain();
  }
};

TEST_F(CurrencyTest, ChangesRaiseTheirEventWithTheAmountAndOnlyGoldWaitsForTheNextSave) {
  Start(3);
  std::vector<double> gold, soul, magicite;
  Stage().GoldChanged.Add([&](double v) { gold.push_back(v); });
  Stage().SoulStoneChanged.Add([&](double v) { soul.push_back(v); });
  Stage().MagiciteChanged.Add([&](double v) { magicite.push_back(v); });
  // The event carries the signed change, not the new balance: listeners get -300 while the gold in
  // memory goes from 5000 to 4700.
  Stage().ChangeGold(-300);
  Stage().ChangeSoulStone(25);
  Stage().ChangeMagicite(7);
  EXPECT_EQ(gold, std::vector<double>{-300});
  EXPECT_EQ(soul, std::vector<double>{25});
  EXPECT_EQ(magicite, std::vector<double>{7});
  EXPECT_EQ(Stage().PlayerData.Gold, 4700);
  const auto stored = StoredPlayer();
  EXPECT_EQ(stored["SoulStone"].get<double>(), 25);
  EXPECT_EQ(stored["Magicite"].get<double>(), 7);
  // The soul-stone save carried the gold change made before it.
  EXPECT_EQ(stored["Gold"].get<double>(), 4700);
  // No saving change follows this one, so memory holds 4699 while the store still says 4700.
  Stage().ChangeGold(-1);
  EXPECT_EQ(StoredPlayer()["Gold"].get<double>(), 4700);
}

TEST_F(CurrencyTest, ANonFiniteAmountIsRefusedAndAnnouncedToNobody) {
  Start(3);
  int events = 0;
  Stage().GoldChanged.Add([&](double) { ++events; });
  // An infinite balance could never be spent down again, so the change is dropped whole: no event,
  // the gold still 5000, and a log entry with the reason.
  Stage().ChangeGold(std::numeric_limits<double>::infinity());
  EXPECT_EQ(events, 0);
  EXPECT_EQ(Stage().PlayerData.Gold, 5000);
  EXPECT_TRUE(engine::Debug::CapturedContains("non-finite"));
}

TEST_F(CurrencyTest, AscensionRewardFollowsTheStageTheStatAndTheBonus) {
  Start(30);
  const double base = ConstantData::GetAscensionMagicite(30);
  EXPECT_EQ(base, 200);
  Stage().PlayerStat.AscensionReward = 10;
  // The bonus percentage is divided in float and then widened, so the factor is 0.1f, slightly
  // more than 0.1. Writing 220 here would differ by more than EXPECT_DOUBLE_EQ tolerates.
  EXPECT_DOUBLE_EQ(Stage().AscensionReward(false), 200 + 200 * static_cast<double>(10 / 100.0f));
  EXPECT_DOUBLE_EQ(Stage().AscensionReward(true), 2 * Stage().AscensionReward(false));
}

TEST_F(CurrencyTest, AscensionPaysTheMagiciteAndResetsTheRunAsOneSavedChange) {
  Start(35);
  // The reward depends on the current stage, so it has to be read while that is still 35; after
  // the reset the stage is 1.
  const double reward = Stage().AscensionReward(false);
  const double startGold = ConstantData::GetAscensionGold();
  int stageChanges = 0;
  Stage().StageChanged.Add([&] { ++stageChanges; });
  std::vector<double> magiciteEvents;
  Stage().MagiciteChanged.Add([&](double v) { magiciteEvents.push_back(v); });
  // The call itself clears the enemies and raises StageChanged once. Pay and reset come later in
  // the sequence, and the restart raises the second StageChanged.
  Stage().StartAscension(false);
  EXPECT_TRUE(Stage().isAscensioning);
  EXPECT_EQ(stageChanges, 1);
  EXPECT_EQ(LiveEnemies(), 0);
  // A second request while it runs is refused.
  Stage().StartAscension(true);
  // Every record stored while the sequence runs is either the old run or the new one in full.
  bool mixed = false;
  int savesBefore = store->saveCount();
  // Each poll first judges the stored record, then forces a save if none has happened since the
  // last poll. The next poll therefore reads a record written in between, whatever state the
  // sequence was in. The counter is read again after the forced save, so that save is not taken
  // for one of the game's own.
  eng.RunUntil(
      [&] {
        const auto p = StoredPlayer();
        const bool paid = p["Magicite"].get<double>() > 0;
        const bool reset = p["Stage"].get<int>() == 1;
        if (paid != reset) mixed = true;
        // Pause and quit save the record at any moment; they must find it consistent too.
        if (store->saveCount() == savesBefore) Stage().PlayerData.Save();
        savesBefore = store->saveCount();
        return !Stage().isAscensioning;
      },
      10);
  EXPECT_FALSE(mixed);
  EXPECT_FALSE(Stage().isAscensioning);
  EXPECT_EQ(stageChanges, 2);
  // This payment raises no MagiciteChanged, unlike ChangeMagicite(), so a listener to that event
  // does not hear of it.
  EXPECT_TRUE(magiciteEvents.empty());
  const auto p = StoredPlayer();
  EXPECT_EQ(p["Magicite"].get<double>(), reward);
  EXPECT_EQ(p["Stage"].get<int>(), 1);
  EXPECT_EQ(p["TopStage"].get<int>(), 35);
  EXPECT_EQ(p["Gold"].get<double>(), startGold);
  EXPECT_EQ(p["AscensionCount"].get<int>(), 1);
  for (const auto& slot : p["Slots"]) {
    EXPECT_EQ(slot["Lv"].get<int>(), 1);
    EXPECT_EQ(slot["AtkData"]["Front"].get<int>(), 0);
  }
  // The run restarted: heroes back in their slots on the fresh slot records.
  EXPECT_EQ(HeroBase::Heroes.size(), 5u);
  EXPECT_EQ(HeroBase::Heroes[0]->GetComponent<AttackController>()->data, &Stage().PlayerData.Slots[0]->AtkData);
  EXPECT_TRUE(Stage().cSetStageSeq.IsRunning());
}

TEST_F(CurrencyTest, TheAscensionDialogsButtonStartsOneAscensionThatPaysWithTheReset) {
  Start(35);
  // The loop runs over a copy of the list, so closing a dialog cannot disturb the iteration.
  for (const auto& d : std::vector(BackkeyManager::Ins()->OpenedDialogList))
    if (d) d->CloseDialog(false);
  eng.Step();
  DialogManager::Ins()->OpenAscension();
  ASSERT_EQ(OpenDialogs(), std::vector<std::string>{"DialogAscension"});
  // The open dialog stops game time; the sequence can only advance once the click has closed it.
  ASSERT_EQ(engine::Time::timeScale, 0);
  UiDriver ui(eng);
  ui.Click("Ui Canvas/Dialog/DialogAscension/Panel/AscensionBtn");
  EXPECT_TRUE(OpenDialogs().empty());
  EXPECT_TRUE(Stage().isAscensioning);
  EXPECT_GT(engine::Time::timeScale, 0) << "closing the offer restores the game speed";
  // A second request while it runs starts nothing.
  DialogManager::Ins()->OpenAscension();
  ui.Click("Ui Canvas/Dialog/DialogAscension/Panel/AscensionBtn");
  // At speed 1.25 this is 1.25 s of game time, well inside the five seconds of the sequence.
  eng.RunFor(1);
  EXPECT_EQ(StoredPlayer()["Magicite"].get<double>(), 0) << "no magicite stored before the reset";
  EXPECT_EQ(StoredPlayer()["Stage"].get<int>(), 35);
  // Six seconds in all make 7.5 s of game time, past the end of the sequence.
  eng.RunFor(5);
  EXPECT_FALSE(Stage().isAscensioning);
  // 200 x (1.1^6 - 1) / 0.1 at stage 35, paid once.
  EXPECT_EQ(StoredPlayer()["Magicite"].get<double>(), 1543);
  EXPECT_EQ(StoredPlayer()["Stage"].get<int>(), 1);
  EXPECT_EQ(StoredPlayer()["AscensionCount"].get<int>(), 1);
}

TEST_F(CurrencyTest, NoAscensionBelowTheAscensionStage) {
  // The highest stage that is still refused; stage 30 already has a reward of 200.
  Start(29);
  Stage().StartAscension(false);
  EXPECT_FALSE(Stage().isAscensioning);
  EXPECT_TRUE(engine::Debug::CapturedContains("no ascension below stage 30"));
}

TEST_F(CurrencyTest, KillGoldStillPendingWhenAnAscensionBeginsIsNotPaid) {
  Start(35);
  HoldStageLoop();
  HoldHeroes();
  // The two kills are spaced so that the ascension begins after the first has paid and before the
  // second is due. Gold already paid stays paid, and only the pending payment is lost.
  EnemyBase* early = PlaceEnemy("e_weak", {0, 5}, 35);
  EnemyBase* late = PlaceEnemy("e_weak", {1, 5}, 35);
  const double goldEach = early->Stat.Gold;
  std::vector<double> paid;
  Stage().GoldChanged.Add([&](double v) { paid.push_back(v); });
  early->TakeDmg(1e12, Attr::None, false, 0);
  eng.RunFor(0.7);
  late->TakeDmg(1e12, Attr::None, false, 0);
  // The early kill's second ends after 1.5 s of game time, the late one's after 2.1 s.
  eng.RunFor(1.5 / 1.25 - 0.7 + 0.05);
  ASSERT_EQ(paid, std::vector<double>{goldEach});
  Stage().StartAscension(false);
  // This is 2.5 s of game time: long enough for the late kill to fall due, too short for the
  // ascension to end.
  eng.RunFor(2);
  EXPECT_EQ(paid, std::vector<double>{goldEach});
}

TEST_F(CurrencyTest, TheOfflineRewardStartRunsOncePerRunOfTheApp) {
  // The app's lifecycle object, kept for the whole run as the title scene keeps it.
  auto* lifecycle = engine::GameObject::Create("GameManager");
  lifecycle->AddComponent<GameManager>();
  // Without this, loading "Main" again further down would destroy the object along with the old
  // scene.
  engine::DontDestroyOnLoad(lifecycle);
  // Away for an hour, so the offline reward has gold to pay and stays open.
  PlantPlayer([](PlayerData& p) {
    p.OfflineStartTime = TimeManager::Now().AddHours(-1);
    p.CheckCount = 0;  // the first check-in is due
  });
  StartMain();
  EXPECT_EQ(OpenDialogs(), std::vector<std::string>{"DialogAttendance"});
  // The offline reward opens five game seconds after the start, which is 4 s of engine time. The
  // checks at 3.9 s and 4.1 s enclose that moment.
  eng.RunFor(5 / 1.25 - 0.1);
  EXPECT_EQ(OpenDialogs().size(), 1u);
  eng.RunFor(0.2);
  EXPECT_EQ(OpenDialogs(), (std::vector<std::string>{"DialogAttendance", "DialogOfflineReward"}));
  EXPECT_TRUE(GameManager::OfflineRewardOpened());
  // The scene starts afresh but the app run goes on, so OfflineRewardOpened() must still hold and
  // keep the dialog from opening again.
  engine::SceneManager::LoadScene("Main");
  eng.RunFor(10);
  const auto open = OpenDialogs();
  EXPECT_EQ(std::count(open.begin(), open.end(), "DialogOfflineReward"), 0) << "not asked for again in this run";
}

TEST_F(CurrencyTest, AttendanceOpensTwentyTwoHoursAfterTheLastClaim) {
  struct Case {
    double hoursAgo;
    // One second short of 22 hours stays closed, and exactly 22 hours opens, so the limit is
    // inclusive.
    bool opens;
  } cases[] = {{22.0 - 1.0 / 3600, false}, {22.0, true}, {30, true}};
  Start(3);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hoursAgo);
    for (const auto& d : std::vector(BackkeyManager::Ins()->OpenedDialogList))
      if (d) d->CloseDialog(false);
    eng.Step();
    // A count of 0 would mean the first check-in is due; with 3 the time of the last claim
    // decides.
    Stage().PlayerData.CheckCount = 3;
    Stage().PlayerData.CheckStartTime = TimeManager::Now().AddHours(-c.hoursAgo);
    Stage().OpenAttendance();
    const auto open = OpenDialogs();
    EXPECT_EQ(std::count(open.begin(), open.end(), "DialogAttendance") == 1, c.opens);
  }
}

TEST_F(CurrencyTest, EnteringTheDungeonSavesAndClearsTheBattle) {
  Start(5);
  ASSERT_TRUE(eng.RunUntil([&] { return LiveEnemies() > 0; }, 20));
  // ChangeGold() does not save by itself, so the store can only match the live gold below if a
  // save came after it.
  Stage().ChangeGold(123);
  Stage().EnterDungeon();
  EXPECT_EQ(LiveEnemies(), 0);
  EXPECT_TRUE(HeroBase::Heroes.empty());
  EXPECT_EQ(StoredPlayer()["Gold"].get<double>(), Stage().PlayerData.Gold);
  // The records keep the slot numbers, so the heroes stand again when "Main" starts anew.
  EXPECT_EQ(StoredPlayer()["Heroes"][0]["SlotNo"].get<int>(), 1);
  // Long enough for a stage loop left running to spawn enemies again.
  eng.RunFor(10);
  EXPECT_EQ(LiveEnemies(), 0);
}

// The slots on screen and the deployed heroes hold the slot records and the hero records by
// identity: an ascension resets those records in place, so every holder still sees the live one.
TEST_F(CurrencyTest, AnAscensionKeepsEverySlotAndHeroOnTheirRecordObjects) {
  Start(35);
  // Raw addresses taken before the ascension. Comparing them afterwards tells a record reset in
  // place from a new one with equal values, which would leave the holders below on a dead object.
  std::vector<SlotData*> records;
  for (const auto& slot : Stage().PlayerData.Slots) records.push_back(slot.get());
  ASSERT_EQ(records.size(), 5u);
  HeroData* firstHero = HeroBase::Heroes[0]->Data;
  ASSERT_EQ(firstHero->SlotNo, 1);

  Stage().StartAscension(false);
  ASSERT_TRUE(eng.RunUntil([&] { return !Stage().isAscensioning; }, 10));

  ASSERT_EQ(Stage().PlayerData.Slots.size(), 5u);
  for (size_t i = 0; i < records.size(); ++i) {
    SCOPED_TRACE("slot " + std::to_string(i + 1));
    EXPECT_EQ(Stage().PlayerData.Slots[i].get(), records[i]);
    // Slots are numbered from 1 and the vector from 0, so index 0 belongs to FindSlot(1).
    EXPECT_EQ(Stage().FindSlot(static_cast<int>(i) + 1)->data, records[i]);
    EXPECT_EQ(records[i]->No, static_cast<int>(i) + 1);
    EXPECT_EQ(records[i]->Lv, 1) << "reset, not kept";
  }
  EXPECT_EQ(records[0]->AtkData.Front, 0) << "the attack upgrades are reset with the level";
  HeroBase* hero = nullptr;
  // The heroes leave the field and return during the sequence, so the hero is looked up by slot
  // number, not by an old pointer or list position.
  for (const auto& h : HeroBase::Heroes)
    if (h && h->Data && h->Data->SlotNo == 1) hero = h.Get();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->Data, firstHero);
  EXPECT_EQ(hero->Stat.data, firstHero);
  EXPECT_EQ(hero->GetComponent<AttackController>()->data, &records[0]->AtkData);
  EXPECT_EQ(hero->GetComponent<AttackController>()->slotData, records[0]);
}
