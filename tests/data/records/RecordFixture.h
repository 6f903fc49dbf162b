/*
 * Builds the test bed the record tests share: a memory save store, tables filled by hand and a hub
 * whose live records the code under test reaches through StageHub. The fixture's constructor sets
 * these up in a fixed order, with the engine first, then the store, the tables and the hub. A
 * currency change sent to the hub is applied to its player record and then noted in an event list,
 * so a test can compare both the balance and the events. Random draws can be scripted in the same
 * way, by queueing the integers a test wants.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "data/records/DungeonSaveData.h"
#include "data/records/EquipmentSaveData.h"
#include "data/records/PlayerData.h"
#include "data/records/StageHub.h"
#include "data/stat/PlayerStat.h"
#include "data/tables/CsvData.h"
#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "engine/storage/MemorySaveStore.h"

// A stand-in for the main scene's hub: forwards currency changes to its records and counts the
// change events.
class TestHub : public StageHub {
 public:
  PlayerData player;
  EquipmentSaveData equipment;
  DungeonSaveData dungeon;
  PlayerStat stat;
  std::vector<double> goldEvents, soulEvents, magiciteEvents;

  PlayerData* LivePlayerData() override { return &player; }
  EquipmentSaveData* LiveEquipmentData() override { return &equipment; }
  DungeonSaveData* LiveDungeonData() override { return &dungeon; }
  PlayerStat* LivePlayerStat() override { return &stat; }
  // The signed amount is passed to the record first and noted afterwards, so spending 100 leaves
  // -100 in goldEvents.
  void ChangeGold(double a) override {
    player.ChangeGold(a);
    goldEvents.push_back(a);
  }
  void ChangeSoulStone(double a) override {
    player.ChangeSoulStone(a);
    soulEvents.push_back(a);
  }
  void ChangeMagicite(double a) override {
    player.ChangeMagicite(a);
    magiciteEvents.push_back(a);
  }
};

// Scripted draws: each Range(int) takes the next value (clamped into the range).
class ScriptedRandom : public engine::RandomSource {
 public:
  std::vector<int> ints;
  size_t next = 0;
  // The upper bound is exclusive. With 9 queued, Range(0, 5) gives 4, and once the queue is used
  // up each draw gives min.
  int Range(int min, int max) override {
    const int v = next < ints.size() ? ints[next++] : min;
    return v < min ? min : (v >= max ? max - 1 : v);
  }
  float Range(float min, float) override { return min; }
};

// An engine on an empty assets folder, a memory save store, small tables filled in code, and
// the stand-in hub installed.
class RecordTest : public ::testing::Test {
 protected:
  // The engine comes from the initialiser list because the body already relies on it. The hub goes
  // in last, after the tables and its stat sheet are filled.
  RecordTest() : eng(Config()) {
    engine::Debug::SetEcho(false);
    store = std::make_shared<engine::MemorySaveStore>();
    engine::SaveStore::SetCurrent(store);
    tables = CsvData::Ins();
    // Drops whatever was logged while the tables were fetched, so a test's log checks see only
    // later messages.
    engine::Debug::ClearCapture();
    FillTables();
    hub.stat.Init();
    StageHub::Install(&hub);
  }
  ~RecordTest() override { engine::Debug::SetEcho(true); }

  // Static because it runs in the initialiser list, before the members exist.
  static engine::EngineConfig Config() {
    engine::EngineConfig c;
    c.assetsDir = (std::filesystem::temp_directory_path() / "ic-empty-assets").string();
    return c;
  }

  // One row per grade from firstGrade up to 5, all at the same price: a firstGrade of 2 gives the
  // four rows 2, 3, 4 and 5.
  void AddHero(const std::string& id, int firstGrade, CostType cost = CostType::SoulStone, double price = 100) {
    std::vector<HeroChart> rows;
    for (int g = firstGrade; g <= 5; ++g) {
      HeroChart r;
      r.Id = id;
      r.Grade = g;
      r.CostType = cost;
      r.Cost = price;
      rows.push_back(r);
    }
    tables->HeroChart.Set(id, rows);
  }
  void AddRelic(const std::string& id, RelicType type, int maxLv = 10) {
    RelicChart r;
    r.Id = id;
    r.Type = type;
    r.MaxLv = maxLv;
    r.PriceCostType = CostType::Gold;
    r.Price = 50;
    r.LvUpCostType = CostType::Gold;
    r.LvUpCost = 100;
    r.LvUpCostIncValue = 10;
    r.LvUpCostIncRate = 1.5f;
    tables->RelicChart.Set(id, r);
  }
  void AddQuest(const std::string& id, int lv, int minutes) {
    QuestChart q;
    q.Id = id;
    q.Lv = lv;
    q.Time = minutes;
    tables->QuestChart.Set(id, q);
  }
  void AddEquipment(const std::string& id, EquipmentType type, int grade, int level) {
    EquipmentChart e;
    e.Id = id;
    e.Type = type;
    e.Grade = grade;
    e.Level = level;
    tables->EquipmentChart.Set(id, e);
  }

  void FillTables() {
    for (const char* id : {"10001", "10002", "10003", "10004", "10005"}) AddHero(id, 1);
    AddHero("20001", 2, CostType::SoulStone, 300);
    AddRelic("10011", RelicType::Relic);
    AddRelic("10012", RelicType::Relic);
    AddRelic("30001", RelicType::Castle);
    AddQuest("q1", 1, 30);
    AddQuest("q2", 2, 30);
    AddQuest("q3", 1, 60);
    AddQuest("q4", 1, 90);
    AddQuest("q5", 1, 120);
    // The id packs type, grade and level into its digits, so type 2, grade 3, level 4 becomes
    // "234". Two types, five grades and five levels make 50 rows, with levels added from 5 down to
    // 1.
    for (int type = 1; type <= 2; ++type)
      for (int grade = 1; grade <= 5; ++grade)
        for (int level = 5; level >= 1; --level)
          AddEquipment(std::to_string(type * 100 + grade * 10 + level), static_cast<EquipmentType>(type), grade,
                       level);
    for (int lv = 1; lv <= 8; ++lv) {
      EquipmentLvChart row;
      row.Lv = std::to_string(lv);
      row.NeedCount = lv == 1 ? 8 : 100;
      // The weights add up to 100, from 50 for the first entry to 3 for the last.
      row.Probs = {50, 30, 10, 7, 3};
      tables->EquipmentLvChart.Set(row.Lv, row);
    }
  }

  int Saves() const { return store->saveCount(); }

  // Declared first, so it is built before the other members and destroyed after them.
  engine::Engine eng;
  std::shared_ptr<engine::MemorySaveStore> store;
  CsvData* tables = nullptr;
  TestHub hub;
};
