// The behaviour every save store shares, run against the database and the in-memory store.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <sqlite3.h>

#include "StorageTestSupport.h"
#include "engine/core/JsonBounds.h"
#include "engine/log/Debug.h"
#include "engine/storage/MemorySaveStore.h"
#include "engine/storage/SqliteSaveStore.h"

using engine::Debug;
using engine::SaveStore;
using engine::SaveTransaction;
using nlohmann::json;

namespace {

// Each test runs once per parameter, and the parameter picks the store. Exactly one of sqlite_ and
// memory_ is set, and store_ points to the same object, so the tests go through the shared
// interface and only the setup and PlantRaw need the concrete type.
class SaveStoreTest : public ::testing::TestWithParam<const char*> {
 protected:
  // The captured log is emptied before the store opens, so a test finds only messages from its own
  // run.
  void SetUp() override {
    Debug::SetEcho(false);
    Debug::ClearCapture();
    if (isSqlite()) {
      sqlite_ = engine::SqliteSaveStore::Open(dir_.File("save.db"));
      store_ = sqlite_;
    } else {
      memory_ = std::make_shared<engine::MemorySaveStore>();
      store_ = memory_;
    }
  }
  // The echo setting outlives the fixture, so it is switched back on for the tests that follow.
  void TearDown() override { Debug::SetEcho(true); }

  bool isSqlite() const { return std::string(GetParam()) == "sqlite"; }

  // Stores bytes under key behind the store's back, as a damaged or foreign file would hold them.
  void PlantRaw(const std::string& key, const std::string& bytes) {
    if (memory_) {
      memory_->PutRawText(key, bytes);
      return;
    }
    // A second connection writes to the file while the store has it open, so the row passes none
    // of the store's own checks.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dir_.File("save.db").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    // OR REPLACE lets a test plant a value over one that is already stored under the key.
    ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO records(key, value, saved_at) VALUES(?1, ?2, 'x')", -1, &s,
                                 nullptr),
              SQLITE_OK);
    sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    // Bound as a blob with an explicit length, so that broken UTF-8 and empty values arrive byte
    // for byte.
    sqlite3_bind_blob(s, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    // No transaction was begun on this connection, so the row is committed when the step is done
    // and the store's next read can see it.
    EXPECT_EQ(sqlite3_step(s), SQLITE_DONE);
    sqlite3_finalize(s);
    sqlite3_close(db);
  }

  SaveStore& store() { return *store_; }

  // Declared before the stores and therefore destroyed after them, so the folder object outlives
  // the open database.
  TempDir dir_;
  std::shared_ptr<engine::SqliteSaveStore> sqlite_;
  std::shared_ptr<engine::MemorySaveStore> memory_;
  std::shared_ptr<SaveStore> store_;
};

// Collects values that a careless round trip would change: the smallest positive double, whole
// numbers at both ends of the 64-bit range, a negative zero, empty containers, escapes and text
// outside ASCII.
json AwkwardRecord() {
  return json{
      {"EmptyList", json::array()},
      {"EmptyObject", json::object()},
      {"Huge", 1e300},
      {"Tiny", 5e-324},
      {"FloatTenth", static_cast<double>(0.1f)},
      {"Negative", -42},
      {"NegativeDouble", -1234.5678},
      {"NegativeZero", -0.0},
      {"Int64Min", std::numeric_limits<int64_t>::min()},
      {"UInt64Max", std::numeric_limits<uint64_t>::max()},
      {"Korean", "용사의 성벽 — 골드 +10%"},
      {"Japanese", "勇者の城壁"},
      {"Escapes", "quote \" backslash \\ newline \n tab \t nul \u0001"},
      {"Flag", false},
      {"Nested",
       {{"Slots",
         json::array({{{"No", 1}, {"PowerUpLists", json::array()}, {"AtkData", {{"Front", 0}, {"Push", -3}}}},
                      {{"No", 2}, {"PowerUpLists", json::array({3, 1, 4})}, {"AtkData", json::object()}}})},
        {"Date", {{"Ticks", 638'700'000'000'000'123LL}, {"Kind", "Utc"}}}}},
  };
}

}  // namespace

// The suffix makes each run show up by its store's name instead of by an index.
INSTANTIATE_TEST_SUITE_P(Stores, SaveStoreTest, ::testing::Values("sqlite", "memory"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(SaveStoreTest, NestedValuesWithAwkwardMembersReadBackEqual) {
  const json record = AwkwardRecord();
  ASSERT_TRUE(store().Save("PlayerData", record));
  const auto back = store().Load("PlayerData");
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, record) << back->dump(2);
  // The float was widened to double when stored; narrowing it again must give exactly the same
  // float.
  EXPECT_EQ(static_cast<float>((*back)["FloatTenth"].get<double>()), 0.1f);
  // Needs a check of its own, since -0.0 equals 0.0 and the comparison of the whole records would
  // not notice a lost sign.
  EXPECT_TRUE(std::signbit((*back)["NegativeZero"].get<double>()));
  EXPECT_EQ((*back)["Int64Min"].get<int64_t>(), std::numeric_limits<int64_t>::min());
  // This value does not fit a signed 64-bit number and a double would round it, so it comes back
  // only if it is kept as an unsigned whole number.
  EXPECT_EQ((*back)["UInt64Max"].get<uint64_t>(), std::numeric_limits<uint64_t>::max());
  EXPECT_EQ((*back)["Korean"].get<std::string>(), "용사의 성벽 — 골드 +10%");
  EXPECT_FALSE(store().Load("EquipmentData"));
}

TEST_P(SaveStoreTest, SaveReplacesTheWholeValue) {
  ASSERT_TRUE(store().Save("DungeonData", {{"TicketCount", 5}, {"CurDungeonLv", 3}}));
  ASSERT_TRUE(store().Save("DungeonData", {{"TicketCount", 4}}));
  // CurDungeonLv is gone: a save does not merge with the members stored before.
  EXPECT_EQ(*store().Load("DungeonData"), (json{{"TicketCount", 4}}));
}

TEST_P(SaveStoreTest, UnsavableValuesAreRefusedAndTheStoredOneStays) {
  const json good = {{"Gold", 10.0}};
  ASSERT_TRUE(store().Save("PlayerData", good));
  struct Case {
    const char* name;
    std::string key;
    json value;
    const char* message;
  };
  // The message must lead to the offending member, down to its place in a list as in
  // Heroes[0].CurCT. JSON has no way to write NaN or infinity, so such a number could not be read
  // back.
  const Case cases[] = {
      {"array", "PlayerData", json::array({1, 2}), "not an object"},
      {"number", "PlayerData", json(3), "not an object"},
      {"NaN in a list", "PlayerData", {{"Heroes", json::array({{{"CurCT", std::nan("")}}})}}, "Heroes[0].CurCT"},
      {"infinity", "PlayerData", {{"Gold", std::numeric_limits<double>::infinity()}}, "Gold"},
      {"empty key", "", {{"Gold", 1.0}}, "key is empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Debug::ClearCapture();
    EXPECT_FALSE(store().Save(c.key, c.value));
    EXPECT_TRUE(Debug::CapturedContains(c.message));
    // Checked after each case, including the one with an empty key, so no refused save may have
    // touched the good record.
    EXPECT_EQ(*store().Load("PlayerData"), good);
  }
}

TEST_P(SaveStoreTest, UnreadableValueIsKeptAsBackupAndReadsAsNothing) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  // The array is valid JSON but not an object, so it counts as unreadable just like text that does
  // not parse.
  const Case cases[] = {
      {"truncated", R"({"Gold": 12.5, "Slots": [{"No": 1)"},
      {"not json", "this is not a record"},
      {"an array", "[1,2,3]"},
      {"bad utf-8", std::string("{\"Id\": \"\xff\xfe\"}")},
      {"empty", ""},
  };
  long long lastId = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlantRaw("PlayerData", c.bytes);
    // Cleared for each case, so that the count of one error below belongs to this Load alone.
    Debug::ClearCapture();
    EXPECT_FALSE(store().Load("PlayerData"));
    EXPECT_EQ(Debug::CountCaptured(engine::LogLevel::Error), 1);
    EXPECT_TRUE(Debug::CapturedContains("'PlayerData' could not be read"));
    auto backups = store().Backups();
    ASSERT_FALSE(backups.empty());
    EXPECT_EQ(backups.back().key, "PlayerData");
    // The backup holds the planted bytes themselves, not a repaired or re-encoded form, even where
    // they are not valid UTF-8.
    EXPECT_EQ(backups.back().value, c.bytes);
    EXPECT_FALSE(backups.back().reason.empty());
    EXPECT_FALSE(backups.back().movedAt.empty());
    // Backups are listed oldest first, and their ids keep growing even though all of them come
    // from the same key.
    EXPECT_GT(backups.back().id, lastId);
    lastId = backups.back().id;
    // The key is free again: nothing is read twice, and the next save does not touch the backup.
    EXPECT_FALSE(store().Load("PlayerData"));
    ASSERT_TRUE(store().Save("PlayerData", {{"Gold", 0.0}}));
    EXPECT_EQ(store().Backups().back().value, c.bytes);
  }
  // One backup per case: neither the second Load nor the Save that followed added another.
  EXPECT_EQ(store().Backups().size(), std::size(cases));
}

TEST_P(SaveStoreTest, GroupCommitsTogetherOrNotAtAll) {
  ASSERT_TRUE(store().Save("PlayerData", {{"SoulStone", 0.0}}));
  {
    SaveTransaction tx(store());
    store().Save("PlayerData", {{"SoulStone", 9000.0}});
    store().Save("Receipts", {{"t1", "Complete"}});
    store().SetPreference("volumeBGM", 0.5f);
    // Reads inside the group see its writes.
    EXPECT_EQ((*store().Load("PlayerData"))["SoulStone"], 9000.0);
  }  // left without Commit
  // Leaving the scope without Commit takes back the records and the preference alike, and brings
  // back the value from before the group.
  EXPECT_EQ((*store().Load("PlayerData"))["SoulStone"], 0.0);
  EXPECT_FALSE(store().Load("Receipts"));
  EXPECT_FALSE(store().GetPreference("volumeBGM"));

  {
    SaveTransaction tx(store());
    store().Save("PlayerData", {{"SoulStone", 9000.0}});
    store().Save("Receipts", {{"t1", "Complete"}});
    EXPECT_TRUE(tx.Commit());
  }
  EXPECT_EQ((*store().Load("PlayerData"))["SoulStone"], 9000.0);
  EXPECT_TRUE(store().Load("Receipts"));
}

TEST_P(SaveStoreTest, AbandonedInnerGroupUndoesTheOuterOne) {
  {
    // Groups nest, but only the outermost one decides. B's group commits and still depends on
    // outer, and the abandoned group then makes outer.Commit fail, so both A and B are lost.
    SaveTransaction outer(store());
    store().Save("A", {{"v", 1}});
    {
      SaveTransaction inner(store());
      store().Save("B", {{"v", 2}});
      EXPECT_TRUE(inner.Commit());  // handed on to the outer group
    }
    { SaveTransaction abandoned(store()); }
    EXPECT_FALSE(outer.Commit());
  }
  EXPECT_FALSE(store().Load("A"));
  EXPECT_FALSE(store().Load("B"));
  EXPECT_TRUE(Debug::CapturedContains("inner group was abandoned"));

  // The store is usable afterwards, in and out of groups.
  SaveTransaction again(store());
  store().Save("A", {{"v", 3}});
  EXPECT_TRUE(again.Commit());
  // A value of 3 shows that the failed group left nothing behind that blocks or undoes later ones.
  EXPECT_EQ((*store().Load("A"))["v"], 3);
}

TEST_P(SaveStoreTest, PreferencesKeepTheirKind) {
  EXPECT_FALSE(store().GetPreference("volumeBGM"));
  ASSERT_TRUE(store().SetPreference("volumeBGM", 0.1f));
  ASSERT_TRUE(store().SetPreference("count", -7));
  ASSERT_TRUE(store().SetPreference("name", std::string("용사")));
  EXPECT_EQ(*store().GetPreference("volumeBGM"), engine::PreferenceValue(0.1f));
  EXPECT_EQ(*store().GetPreference("count"), engine::PreferenceValue(-7));
  EXPECT_EQ(*store().GetPreference("name"), engine::PreferenceValue(std::string("용사")));
  // The same key may change its kind: the whole number -7 is replaced by a float, not converted to
  // the old kind.
  ASSERT_TRUE(store().SetPreference("count", 1.0f));
  EXPECT_EQ(*store().GetPreference("count"), engine::PreferenceValue(1.0f));

  // A refused preference leaves no entry behind, as the read two lines further down shows.
  EXPECT_FALSE(store().SetPreference("volumeSFX", std::numeric_limits<float>::quiet_NaN()));
  EXPECT_FALSE(store().SetPreference("", 1));
  EXPECT_FALSE(store().GetPreference("volumeSFX"));
  // Preferences and records are separate: a record key does not shadow a preference.
  ASSERT_TRUE(store().Save("volumeBGM", {{"x", 1}}));
  EXPECT_EQ(*store().GetPreference("volumeBGM"), engine::PreferenceValue(0.1f));
}

// Text of `levels` lists around a number.
std::string NestedText(int levels) {
  // For 2 levels this gives [[1]].
  return std::string(static_cast<size_t>(levels), '[') + "1" + std::string(static_cast<size_t>(levels), ']');
}

TEST_P(SaveStoreTest, StoredValuesNestedTooDeepAreKeptAsideUnread) {
  // The enclosing object counts as a level too. Lists of the full limit inside {"Gold": ...} are
  // thus one level too deep, while limit - 1 lists plus the object just fit.
  const int limit = engine::json_bounds::kMaxJsonDepth;
  struct Case {
    const char* name;
    std::string bytes;
    bool readable;
  } cases[] = {
      {"a member nested a hundred thousand levels", "{\"Gold\":" + NestedText(100'000) + "}", false},
      {"a date member nested deep", "{\"OfflineStartTime\":{\"Ticks\":" + NestedText(50'000) + "}}", false},
      {"a list entry nested deep", "{\"Pending\":[" + NestedText(50'000) + "]}", false},
      {"just past the limit", "{\"Gold\":" + NestedText(limit) + "}", false},
      {"at the limit", "{\"Gold\":" + NestedText(limit - 1) + "}", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Backups pile up over the cases, so each case is measured against the number before it.
    const size_t backupsBefore = store().Backups().size();
    PlantRaw("PlayerData", c.bytes);
    const auto loaded = store().Load("PlayerData");
    EXPECT_EQ(loaded.has_value(), c.readable);
    // The readable value is not set aside, so there is no backup to look at.
    if (c.readable) continue;
    const auto backups = store().Backups();
    ASSERT_EQ(backups.size(), backupsBefore + 1);
    EXPECT_EQ(backups.back().value, c.bytes);
    EXPECT_NE(backups.back().reason.find("nested deeper than"), std::string::npos) << backups.back().reason;
    // The store then reads as empty for that key and takes a new value.
    EXPECT_FALSE(store().Load("PlayerData"));
    EXPECT_TRUE(store().Save("PlayerData", {{"Gold", 1}}));
  }
}

TEST_P(SaveStoreTest, AValueNestedTooDeepIsRefusedAndTheStoredOneStays) {
  ASSERT_TRUE(store().Save("PlayerData", {{"Gold", 10}}));
  // Built from the inside out, each pass wrapping the value in one more list. Moving matters: a
  // copy would have to walk the whole nest again on every pass.
  json deep = 1;
  for (int i = 0; i < 100'000; ++i) {
    json outer = json::array();
    outer.push_back(std::move(deep));
    deep = std::move(outer);
  }
  EXPECT_FALSE(store().Save("PlayerData", {{"Gold", std::move(deep)}}));
  EXPECT_TRUE(Debug::CapturedContains("nested deeper than"));
  EXPECT_EQ(*store().Load("PlayerData"), (json{{"Gold", 10}}));
}

// Setting aside twice under one name must not overwrite the first value, so the store has to
// choose a different key each time. The test learns those keys only from the log.
TEST_P(SaveStoreTest, SetAsideKeepsEachWrongValueUnderAKeyOfItsOwn) {
  const json first = {{"Receipts", "not a list"}};
  const json second = {{"Receipts", 7}};
  ASSERT_TRUE(store().SetAside("Ledger", first, "Receipts is not a list"));
  ASSERT_TRUE(store().SetAside("Ledger", second, "Receipts is not a list"));
  EXPECT_TRUE(Debug::CapturedContains("it was kept as 'Ledger.unreadable."));
  // Both kept: found by trying the logged keys.
  int found = 0;
  for (const auto& entry : Debug::Captured()) {
    const std::string& line = entry.message;
    const auto at = line.find("'Ledger.unreadable.");
    if (at == std::string::npos) continue;
    // Cuts out the text between the quotes. With the opening quote at 10 and the closing one at
    // 30, it takes 19 characters starting at 11.
    const std::string key = line.substr(at + 1, line.find('\'', at + 1) - at - 1);
    const auto kept = store().Load(key);
    ASSERT_TRUE(kept) << key;
    // The comparison counts as 1 or 0, so a key holding neither value adds nothing.
    found += *kept == first || *kept == second;
  }
  EXPECT_EQ(found, 2);
}

