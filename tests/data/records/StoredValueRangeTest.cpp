// Stored values the game cannot use (nested too deep, numbers outside their field's range,
// stamps in the future) never stop the game or block later saves.
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "RecordFixture.h"
#include "data/clock/TimeManager.h"
#include "data/constants/ConstantData.h"

namespace {

// The stored values under key + ".unreadable.*".
std::vector<nlohmann::json> KeptAside(engine::MemorySaveStore& store, const std::string& key) {
  std::vector<nlohmann::json> out;
  // Matches the prefix at position 0 only, so another record's kept values are not picked up.
  for (const auto& k : store.Keys())
    if (k.rfind(key + ".unreadable.", 0) == 0) out.push_back(*store.Load(k));
  return out;
}

}  // namespace

TEST_F(RecordTest, ARecordNestedTooDeepIsKeptAsideAndTheGameStartsIt) {
  // 100,000 opening brackets that are never closed. A reader that recurses once per level could
  // run out of stack here before it reports an error.
  const std::string deep(100'000, '[');
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"a member", "{\"Stage\":40,\"Gold\":" + deep + "}"},
      {"a date member", "{\"Stage\":40,\"OfflineStartTime\":" + deep + "}"},
      {"a hero entry", "{\"Stage\":40,\"Heroes\":[" + deep + "]}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store->PutRawText(PlayerData::kSaveKey, c.text);
    // The store is shared by all the cases, so each one measures its own growth from the count it
    // finds.
    const size_t backups = store->Backups().size();
    PlayerData pd;
    pd.Load();
    // The readable Stage of 40 is not rescued from the damaged text: the whole record starts over
    // at 1.
    EXPECT_EQ(pd.Stage, 1);
    ASSERT_EQ(store->Backups().size(), backups + 1);
    // The backup holds the original text unchanged, so nothing of the player's data is lost.
    EXPECT_EQ(store->Backups().back().value, c.text);
    // The fresh record is stored and later saves go through.
    pd.Gold = 77;
    pd.Save();
    EXPECT_EQ(store->Load(PlayerData::kSaveKey)->at("Gold"), 77);
  }
}

// Each number sits just or far outside its field: a float ends near 3.4e38, an int32 at
// 2147483647, and 9999999999 needs more than 32 bits. Reading one must start a fresh record rather
// than wrap or store an infinity.
TEST_F(RecordTest, NumbersOutsideTheirFieldAreKeptAsideAndLaterSavesGoThrough) {
  struct Case {
    const char* name;
    const char* key;
    std::string text;
  } cases[] = {
      {"a float member holding 1e300", DungeonSaveData::kSaveKey,
       R"({"TicketCount":2,"TicketChargeLeftTime":1e300})"},
      {"a float member holding -1e39", DungeonSaveData::kSaveKey,
       R"({"TicketCount":2,"TicketChargeLeftTime":-1e39})"},
      {"an int just past INT32_MAX", DungeonSaveData::kSaveKey, R"({"TicketCount":2147483648})"},
      {"an int below INT32_MIN", DungeonSaveData::kSaveKey, R"({"CurDungeonLv":-2147483649})"},
      {"an unsigned 64-bit int", PlayerData::kSaveKey, R"({"Stage":18446744073709551615})"},
      {"a double past its range", PlayerData::kSaveKey, R"({"Stage":40,"Gold":1e400})"},
      {"an enumeration past 32 bits", PlayerData::kSaveKey,
       R"({"Stage":40,"PlayerBuffs":[{"Type":9999999999,"DurationTime":1}]})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new store for each case lets the count of kept originals start from zero.
    store = std::make_shared<engine::MemorySaveStore>();
    engine::SaveStore::SetCurrent(store);
    store->PutRawText(c.key, c.text);
    if (std::string(c.key) == DungeonSaveData::kSaveKey) {
      DungeonSaveData d;
      d.Load();
      // These are the values of a fresh record, not the stored TicketCount of 2 that two of the
      // cases carry.
      EXPECT_EQ(d.TicketCount, 5);
      EXPECT_EQ(d.TicketChargeLeftTime, 0.0f);
      // The setter stores the record by itself, whereas the player record below needs an explicit
      // Save.
      d.SetCurDungeonLv(4);
      EXPECT_EQ(store->Load(c.key)->at("CurDungeonLv"), 4);
    } else {
      PlayerData pd;
      pd.Load();
      EXPECT_EQ(pd.Stage, 1);
      pd.Gold = 9;
      pd.Save();
      EXPECT_EQ(store->Load(c.key)->at("Gold"), 9);
    }
    // The original may be kept under an unreadable key or as a backup. A sum of one shows that it
    // was kept, and only once.
    EXPECT_EQ(KeptAside(*store, c.key).size() + store->Backups().size(), 1u);
    EXPECT_TRUE(engine::Debug::CapturedContains("could not be read"));
  }
}

TEST_F(RecordTest, CountersAtTheTopOfTheirRangeStayThere) {
  hub.player.Load();
  HeroData* hero = hub.player.FindHero("10001");
  ASSERT_NE(hero, nullptr);
  struct Case {
    const char* name;
    // Points into the live record that the matching call changes, so the loop can set and read the
    // counter directly.
    int32_t* counter;
    std::function<void()> add;
  } cases[] = {
      {"hero enchant level", &hero->EnchantLv, [&] { hero->EnchantLvUp(); }},
      {"hero grade", &hero->Grade, [&] { hero->Upgrade(); }},
      {"app starts", &hub.player.PlayAppCount, [&] { hub.player.IncAppCount(); }},
      {"quest level", &hub.player.QuestLv, [&] { hub.player.QuestLvUp(); }},
      {"tutorial step", &hub.player.TutorialStep, [&] { hub.player.IncTutorialStep(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    *c.counter = INT32_MAX;
    // A plain increment here would be signed overflow, which is undefined in C++. The counter has
    // to stop at INT32_MAX.
    c.add();
    EXPECT_EQ(*c.counter, INT32_MAX);
  }
  // The costs of the next level are computed without overflowing the level.
  EXPECT_GT(ConstantData::GetHeroEnchantCost(INT32_MAX), 0);
  EXPECT_GT(ConstantData::GetHeroAtkEnchant(10, INT32_MAX), 0);
  // The lower end matters too: subtracting from INT32_MIN in int arithmetic would overflow just as
  // adding to the top does.
  EXPECT_TRUE(std::isfinite(ConstantData::GetAscensionMagicite(INT32_MIN)));
}

TEST_F(RecordTest, StampsInTheFutureGiveNoTimeRatherThanNegativeTime) {
  const engine::DateTime now = TimeManager::Now();
  EXPECT_EQ(TimeManager::SecondsSince(now.AddHours(3)), 0);
  // The clock is read again inside the call, so a few seconds of slack are allowed.
  EXPECT_NEAR(TimeManager::SecondsSince(now.AddSeconds(-90)), 90, 5);

  // A ticket charge that started in the future neither takes tickets away nor counts down.
  DungeonSaveData& d = hub.dungeon;
  d.Load();
  d.TicketCount = 2;
  d.TicketChargeStartTime = now.AddHours(3);
  // The elapsed time passed in is about minus three hours.
  d.CheckDungeonTicketAdd(now - d.TicketChargeStartTime);
  EXPECT_EQ(d.TicketCount, 2);
  // The future stamp has to be brought back to now at the latest, or the charge would stand still
  // for three hours.
  EXPECT_LE(d.TicketChargeStartTime, TimeManager::Now());
  // Only memory held the 2 before the check, so finding it in the store shows that the check saved
  // the record.
  EXPECT_EQ(store->Load(DungeonSaveData::kSaveKey)->at("TicketCount"), 2);
}
