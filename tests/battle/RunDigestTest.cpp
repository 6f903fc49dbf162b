// Ten minutes of the game binary on a fixed seed must play the same battle as the stored run:
// the same stage, gold and saved records. It guards engine work (pooling, registries, physics
// set-up, frame order) that must not change what the player gets.
//
// The stored run is tests/fixtures/battle/RunDigest.json. A change that alters the game on
// purpose (combat, status effects, crates, a new record) makes this test fail; after checking
// the new figures in the failure message, regenerate the file and commit it with the change:
//   IC_WRITE_RUN_DIGEST=1 build/release/tests/test_battle --gtest_filter='RunDigest.*'
// Dates are read from the wall clock and are left out ("<date>").
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/GameBinary.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int kSeed = 7;
constexpr int kSeconds = 600;

fs::path DigestFile() { return fs::path(IC_FIXTURES_DIR) / "battle" / "RunDigest.json"; }

// Dates ({"Kind", "Ticks"}) come from the wall clock of the run.
json WithoutDates(const json& j) {
  if (j.is_object()) {
    if (j.size() == 2 && j.contains("Kind") && j.contains("Ticks")) return "<date>";
    json out = json::object();
    for (auto it = j.begin(); it != j.end(); ++it) out[it.key()] = WithoutDates(it.value());
    return out;
  }
  if (j.is_array()) {
    json out = json::array();
    for (const auto& e : j) out.push_back(WithoutDates(e));
    return out;
  }
  return j;
}

// Every record and preference of the save database, and how many records were moved aside.
json ReadSave(const fs::path& db) {
  json out = {{"records", json::object()}, {"preferences", json::object()}, {"backups", 0}};
  sqlite3* h = nullptr;
  if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(h);
    ADD_FAILURE() << "cannot open " << db;
    return out;
  }
  auto each = [&](const char* sql, auto&& row) {
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(h, sql, -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
    while (sqlite3_step(st) == SQLITE_ROW) row(st);
    sqlite3_finalize(st);
  };
  auto text = [](sqlite3_stmt* st, int col) {
    const auto* p = static_cast<const char*>(sqlite3_column_blob(st, col));
    return std::string(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(st, col)));
  };
  each("SELECT key, value FROM records ORDER BY key", [&](sqlite3_stmt* st) {
    out["records"][text(st, 0)] = WithoutDates(json::parse(text(st, 1), nullptr, false));
  });
  each("SELECT key, value FROM preferences ORDER BY key",
       [&](sqlite3_stmt* st) { out["preferences"][text(st, 0)] = text(st, 1); });
  each("SELECT COUNT(*) FROM records_backup", [&](sqlite3_stmt* st) { out["backups"] = sqlite3_column_int(st, 0); });
  sqlite3_close(h);
  return out;
}

json Summary(const json& save) {
  const json& p = save["records"].value("PlayerData", json::object());
  return {{"Stage", p.value("Stage", -1)}, {"TopStage", p.value("TopStage", -1)}, {"Gold", p.value("Gold", -1.0)}};
}

}  // namespace

TEST(RunDigest, TenHeadlessMinutesOnAFixedSeedPlayTheStoredRun) {
  const fs::path dir = fs::temp_directory_path() / ("idle-castle-run-digest-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  std::string output;
  ASSERT_EQ(game_binary::RunHeadless(dir, kSeconds, kSeed, output), 0) << output;
  const json save = ReadSave(dir / "data" / "save.db");
  fs::remove_all(dir);
  const json run = {{"seed", kSeed}, {"seconds", kSeconds}, {"summary", Summary(save)}, {"save", save}};
  ASSERT_TRUE(run["save"]["records"].contains("PlayerData")) << output;

  if (const char* w = std::getenv("IC_WRITE_RUN_DIGEST"); w && *w) {
    std::ofstream(DigestFile()) << run.dump(1) << "\n";
    GTEST_SKIP() << "wrote " << DigestFile() << ": " << run["summary"].dump();
  }
  std::ifstream in(DigestFile());
  ASSERT_TRUE(in) << "no stored run at " << DigestFile();
  const json stored = json::parse(in);

  EXPECT_EQ(run["summary"], stored["summary"]);
  for (const char* part : {"records", "preferences", "backups"})
    EXPECT_EQ(run["save"][part], stored["save"][part])
        << part << " differ from the stored run (JSON patch from stored to this run):\n"
        << json::diff(stored["save"][part], run["save"][part]).dump(1);
}
