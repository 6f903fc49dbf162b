/*
 * Exercises the player record through its whole life: first-run defaults, saving and loading,
 * repair of incomplete or unreadable data, and the operations that change it during play. Tests
 * work on the hub's player, on a second PlayerData that loads what the first one stored, or on one
 * loaded from hand-written JSON. The store counts saves, which lets tests tell operations that
 * persist at once from those that leave it to a later save. Currency, stage and quest tests set
 * fields directly to reach a boundary, then call a single operation.
 */
#include <functional>

#include "RecordFixture.h"
#include "data/clock/TimeManager.h"
#include "data/constants/ConstantData.h"

TEST_F(RecordTest, FirstRunDefaults) {
  PlayerData& pd = hub.player;
  pd.Load();
  ASSERT_EQ(pd.Slots.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(pd.Slots[static_cast<size_t>(i)]->No, i + 1);
    EXPECT_EQ(pd.Slots[static_cast<size_t>(i)]->Lv, 1);
  }
  ASSERT_EQ(pd.Heroes.size(), 6u);
  // Hero 20001 is the one that has to be summoned; the others belong to the player from the start.
  for (const auto& h : pd.Heroes) EXPECT_EQ(h->IsOwn, h->Id != "20001") << h->Id;
  EXPECT_EQ(pd.FindHero("20001")->Grade, 2);
  EXPECT_EQ(pd.Relics.size(), 2u);
  EXPECT_EQ(pd.Castles.size(), 1u);
  ASSERT_EQ(pd.Quests.size(), 3u);
  EXPECT_EQ(pd.Quests[1]->Id, "q3");  // level 1 rows only, in table order
  EXPECT_TRUE(pd.PlayerBuffs.empty());
  EXPECT_EQ(pd.Stage, 1);
  EXPECT_EQ(pd.TopStage, 1);
  EXPECT_EQ(pd.Gold + pd.Magicite + pd.SoulStone, 0);
  EXPECT_TRUE(pd.OnBGM && pd.OnSFX && pd.OnDmgText && pd.IsFirstPlay);
  // Without a clock reply the stamps carry the device's time, never year 1.
  EXPECT_GT(pd.OfflineStartTime.Year(), 2000);
  // Loading with nothing stored also writes the new record, before any explicit Save.
  EXPECT_TRUE(store->Load("PlayerData").has_value());
}

TEST_F(RecordTest, RoundTripKeepsEveryMember) {
  PlayerData& pd = hub.player;
  pd.Load();
  // A huge value and one with no exact binary form show that doubles pass through the JSON text
  // without loss.
  pd.Gold = 1e300;
  pd.SoulStone = 0.1;
  pd.Slots[2]->AtkData.Bounce = 4;
  pd.Slots[2]->PowerUpLists = {AtkUpgradeType::Push, AtkUpgradeType::Front};
  pd.AddBuff(PlayerBuffType::GainGold, 30, engine::DateTime(123456789, engine::DateTimeKind::Utc));
  pd.Quests[0]->Dispatch(engine::DateTime::UtcNow(), {pd.Heroes[0].get(), pd.Heroes[1].get()});
  pd.Save();
  PlayerData again;
  again.Load();
  // Comparing the whole JSON covers the written members in one step. The direct checks after it
  // look at the loaded objects themselves, where a value lost in both directions would show.
  EXPECT_EQ(again.ToJson(), pd.ToJson());
  EXPECT_EQ(again.Slots[2]->PowerUpLists[0], AtkUpgradeType::Push);
  EXPECT_EQ(again.PlayerBuffs[0]->Type, PlayerBuffType::GainGold);
  EXPECT_EQ(again.PlayerBuffs[0]->StartTime.Ticks(), 123456789);
}

TEST_F(RecordTest, MigrationAddsNewRowsAndKeepsTheBoard) {
  hub.player.Load();
  // The new rows enter the tables after the first record was stored, as when an update ships more
  // content. The second load has to merge them in.
  AddHero("30001", 1);
  AddRelic("10013", RelicType::Relic);
  AddQuest("q9", 1, 5);
  PlayerData later;
  later.Load();
  EXPECT_EQ(later.Heroes.back()->Id, "30001");
  EXPECT_FALSE(later.Heroes.back()->IsOwn);
  EXPECT_EQ(later.Relics.back()->Id, "10013");
  // Heroes and relics gain the new rows, but "q9" does not join the quest board even though it is
  // a level 1 quest.
  EXPECT_EQ(later.Quests.size(), 3u);
}

TEST_F(RecordTest, StoredShapeCorrections) {
  // A partial record: the unknown name is ignored, a CheckLv of 0 is raised to 1, and CurCT starts
  // again from 0 while SlotNo is kept.
  nlohmann::json j = {{"Stage", 7}, {"CheckLv", 0}, {"Unknown", "x"},
                      {"Heroes", {{{"Id", "10001"}, {"IsOwn", true}, {"CurCT", 3.5}, {"SlotNo", 2}}}}};
  store->Save("PlayerData", j);
  PlayerData pd;
  pd.Load();
  EXPECT_EQ(pd.Stage, 7);
  EXPECT_EQ(pd.CheckLv, 1);
  EXPECT_EQ(pd.FindHero("10001")->CurCT, 0);
  EXPECT_EQ(pd.FindHero("10001")->SlotNo, 2);
  // Missing slots and unowned start heroes are repaired, so the battle can index them.
  EXPECT_EQ(pd.Slots.size(), 5u);
  EXPECT_TRUE(pd.FindHero("10005")->IsOwn);
}

TEST_F(RecordTest, AnUnreadableRecordIsKeptAsideAndTheGameStartsAfresh) {
  // One member of the wrong type rejects the whole record, so the valid Stage of 40 is not taken
  // over either.
  const nlohmann::json bad = {{"Gold", "lots"}, {"Stage", 40}};
  store->Save("PlayerData", bad);
  PlayerData pd;
  pd.Load();
  EXPECT_EQ(pd.Stage, 1);
  bool kept = false;
  // The copy's key has a changing ending, so it is found by its prefix and compared with the
  // original JSON.
  for (const auto& key : store->Keys())
    if (key.rfind("PlayerData.unreadable.", 0) == 0) kept = store->Load(key) == bad;
  EXPECT_TRUE(kept);
  EXPECT_TRUE(engine::Debug::CapturedContains("could not be read"));
}

TEST_F(RecordTest, ARecordThatWasNeverLoadedIsNeverSaved) {
  hub.player.Load();
  hub.player.Gold = 500;
  hub.player.Save();
  PlayerData empty;
  // An object still holding constructor values must not overwrite real progress, so this Save has
  // to leave the 500 gold in the store.
  empty.Save();
  EXPECT_EQ(store->Load("PlayerData")->at("Gold"), 500);
}

TEST_F(RecordTest, WhichOperationsStoreAtOnce) {
  hub.player.Load();
  // Enough currency for the successful cases. Those marked "short" set their own balance to zero
  // first.
  hub.player.SoulStone = 1e6;
  hub.player.Magicite = 1e6;
  hub.player.Save();
  // The cases run in order on the same player, so each one starts from what the earlier ones left
  // behind. A failed upgrade or enchant stores nothing, while a failed summon and a quest below
  // the current level still do.
  struct Case {
    const char* name;
    std::function<void(PlayerData&)> op;
    bool stores;
  } cases[] = {
      {"ChangeGold", [](PlayerData& p) { p.ChangeGold(10); }, false},
      {"ChangeSoulStone", [](PlayerData& p) { p.ChangeSoulStone(1); }, true},
      {"ChangeMagicite", [](PlayerData& p) { p.ChangeMagicite(1); }, true},
      {"ChangeStage", [](PlayerData& p) { p.ChangeStage(1); }, true},
      {"AddBuff", [](PlayerData& p) { p.AddBuff(PlayerBuffType::GameSpeed, 1, engine::DateTime::UtcNow()); }, true},
      {"UpgradeHero ok", [](PlayerData& p) { p.UpgradeHero(p.Heroes[0].get()); }, true},
      {"UpgradeHero short", [](PlayerData& p) { p.SoulStone = 0; p.UpgradeHero(p.Heroes[0].get()); }, false},
      {"EnchantHero short", [](PlayerData& p) { p.Magicite = 0; p.EnchantHero(p.Heroes[0].get()); }, false},
      {"SummonHero short", [](PlayerData& p) { p.SoulStone = 0; p.SummonHero(p.FindHero("20001"), CsvData::Ins()->HeroChart.Get("20001")[0]); }, true},
      {"CheckAllQuestComplete", [](PlayerData& p) { p.CheckAllQuestComplete(); }, false},
      {"CheckLvUp", [](PlayerData& p) { p.CheckLvUp(); }, false},
      {"ResisterHeroes", [](PlayerData& p) { p.ResisterHeroes(); }, false},
      {"ClearQuest low", [](PlayerData& p) { p.ClearQuest(0); }, true},
      {"SetAutoLvUp", [](PlayerData& p) { p.SetAutoLvUp(); }, true},
      {"IncTutorialStep", [](PlayerData& p) { p.IncTutorialStep(); }, true},
      {"SetOfflineTime", [](PlayerData& p) { p.SetOfflineTime(); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = Saves();
    c.op(hub.player);
    // Greater-than is used because an operation may save more than once.
    EXPECT_EQ(Saves() > before, c.stores);
  }
}

TEST_F(RecordTest, NonFiniteCurrencyChangesAreRefused) {
  hub.player.Load();
  // Once infinity or NaN got into a balance, later additions and subtractions could not bring it
  // back to a usable number.
  hub.player.ChangeGold(std::numeric_limits<double>::infinity());
  hub.player.ChangeSoulStone(std::nan(""));
  EXPECT_EQ(hub.player.Gold, 0);
  EXPECT_EQ(hub.player.SoulStone, 0);
  EXPECT_TRUE(engine::Debug::CapturedContains("non-finite"));
}

TEST_F(RecordTest, ChangeStageClampsAndReportsOnlyANewTop) {
  std::vector<long> reports;
  RecordHooks::ReportLeaderboard = [&](const std::string& board, long score) {
    if (board == "TopStage") reports.push_back(score);
  };
  PlayerData& pd = hub.player;
  pd.Load();
  pd.Stage = 3;
  // 3 - 5 would be -2; the stage stops at 1.
  pd.ChangeStage(-5);
  EXPECT_EQ(pd.Stage, 1);
  pd.Stage = 10;
  pd.TopStage = 10;
  pd.ChangeStage(1);
  pd.Stage = 10;
  pd.TopStage = 20;
  // Going from 10 to 11 beats a top of 10 and is reported, but the same step under a top of 20 is
  // not. That leaves a single report of 11.
  pd.ChangeStage(1);
  EXPECT_EQ(reports, (std::vector<long>{11}));
}

TEST_F(RecordTest, BuffsAttendanceAndQuestCounts) {
  PlayerData& pd = hub.player;
  pd.Load();
  const auto first = engine::DateTime(1000, engine::DateTimeKind::Utc);
  pd.AddBuff(PlayerBuffType::GameSpeed, 30, first);
  // A second buff of the same type extends the first: 30 + 15 = 45, counted from the original
  // start. The later start time is dropped.
  pd.AddBuff(PlayerBuffType::GameSpeed, 15, engine::DateTime(2000, engine::DateTimeKind::Utc));
  ASSERT_EQ(pd.PlayerBuffs.size(), 1u);
  EXPECT_EQ(pd.PlayerBuffs[0]->DurationTime, 45);
  EXPECT_EQ(pd.PlayerBuffs[0]->StartTime, first);
  pd.RemoveBuff(pd.PlayerBuffs[0].get());
  EXPECT_TRUE(pd.PlayerBuffs.empty());

  // Fourteen calls only count up. The fifteenth returns true, sets the count back to 0 and raises
  // the level.
  for (int i = 1; i <= 14; ++i) EXPECT_FALSE(pd.IncCheckCount());
  EXPECT_TRUE(pd.IncCheckCount());
  EXPECT_EQ(pd.CheckCount, 0);
  EXPECT_EQ(pd.CheckLv, 2);

  pd.QuestLv = 2;
  // A quest below the current quest level counts neither towards the level nor in the total, so
  // the total is 1 after both calls.
  pd.ClearQuest(1);
  EXPECT_EQ(pd.ClearQuestCount, 0);
  pd.ClearQuest(2);
  EXPECT_EQ(pd.TotalClearQuestCount, 1);
}

TEST_F(RecordTest, SummonUpgradeAndEnchantPayAsWritten) {
  PlayerData& pd = hub.player;
  pd.Load();
  HeroData* hero = pd.FindHero("20001");
  const HeroChart& row = tables->HeroChart.Get("20001")[0];
  EXPECT_FALSE(pd.SummonHero(hero, row));
  pd.SoulStone = 300;
  EXPECT_TRUE(pd.SummonHero(hero, row));
  EXPECT_TRUE(hero->IsOwn);
  EXPECT_EQ(pd.SoulStone, 0);
  // The refused attempt sends no event, so the one entry is the payment of 300.
  EXPECT_EQ(hub.soulEvents, (std::vector<double>{-300}));
  // Upgrade and enchant only check the balance; the dialog pays.
  pd.SoulStone = ConstantData::GetHeroUpgradeCost(hero->Grade);
  EXPECT_TRUE(pd.UpgradeHero(hero));
  EXPECT_EQ(hero->Grade, 3);
  // The grade is 3 by now, so the price is asked for the old grade, 2, to show that the balance
  // was not touched.
  EXPECT_EQ(pd.SoulStone, ConstantData::GetHeroUpgradeCost(2));
}

TEST_F(RecordTest, RelicCostsFollowTheWrittenFactor) {
  PlayerData& pd = hub.player;
  pd.Load();
  RelicData* relic = pd.Relics[0].get();
  EXPECT_FALSE(relic->Puechase());
  pd.Gold = 50;
  EXPECT_TRUE(relic->Puechase());
  EXPECT_EQ(relic->Lv, 1);
  EXPECT_TRUE(relic->isOwn);
  relic->Lv = 3;
  pd.Gold = 390;  // (100 + 10 × 2) × (1.5² + 1)
  EXPECT_TRUE(relic->LevelUp());
  EXPECT_EQ(pd.Gold, 0);
  EXPECT_EQ(relic->Lv, 4);
  RelicChart flat = tables->RelicChart.Get("10012");
  // With a rate of 1 the growth factor drops out: (100 + 10 × 2) = 120. The formula above would
  // have given 1² + 1 = 2 and a cost of 240.
  flat.LvUpCostIncRate = 1;
  // The row was copied, so it has to be written back before the relic's next level-up can see it.
  tables->RelicChart.Set("10012", flat);
  pd.Relics[1]->Lv = 3;
  pd.Gold = 120;
  EXPECT_TRUE(pd.Relics[1]->LevelUp());
  EXPECT_EQ(pd.Gold, 0);
}

TEST_F(RecordTest, AscensionRestartsTheRunAsOneStoredChange) {
  std::vector<long> reports;
  RecordHooks::ReportLeaderboard = [&](const std::string& board, long score) {
    // Other boards report through the same hook, so they are filtered out.
    if (board == "AscensionCount") reports.push_back(score);
  };
  PlayerData& pd = hub.player;
  pd.Load();
  pd.Stage = 35;
  pd.TopStage = 35;
  pd.Gold = 1e9;
  pd.Slots[0]->Lv = 80;
  pd.FindHero("10001")->Grade = 4;
  hub.stat.StartStage = 1;
  const int before = Saves();
  pd.Ascension();
  // Many members change, but only one save may happen, so the store never holds a half-restarted
  // run.
  EXPECT_EQ(Saves(), before + 1);
  EXPECT_EQ(pd.Stage, 1);
  EXPECT_EQ(pd.Gold, 0);  // start stage 1: no ascension gold
  EXPECT_EQ(pd.Slots[0]->Lv, 1);
  EXPECT_EQ(pd.TopStage, 35);
  EXPECT_EQ(pd.FindHero("10001")->Grade, 4);
  EXPECT_EQ(reports, (std::vector<long>{1}));
}

TEST_F(RecordTest, QuestCompletesAfterItsTimeWithTheStatChange) {
  PlayerData& pd = hub.player;
  pd.Load();
  QuestData* q = pd.Quests[0].get();  // 30 minutes
  hub.stat.QuestTime = -10;           // 30 + trunc(-3.0) = 27 minutes
  // Starting the quest in the past stands in for waiting. At 26.9 minutes it is six seconds short
  // of 27, and 27.01 is just beyond.
  q->Dispatch(engine::DateTime::UtcNow().AddMinutes(-26.9), {pd.Heroes[0].get()});
  q->CheckCompelete();
  EXPECT_FALSE(q->IsComplete);
  q->StartTime = engine::DateTime::UtcNow().AddMinutes(-27.01);
  q->CheckCompelete();
  EXPECT_TRUE(q->IsComplete);
  // The quest object is reused for the next quest, so completion and the heroes sent out have to
  // be cleared with the change.
  q->ChangeQuest(tables->QuestChart.Get("q4"));
  EXPECT_FALSE(q->IsComplete);
  EXPECT_TRUE(q->DispatchHeroes.empty());
}
