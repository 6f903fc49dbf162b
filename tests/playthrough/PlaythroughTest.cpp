#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <set>
#include <string>

#include "battle/StageManager.h"
#include "data/records/PlayerData.h"
#include "engine/storage/SaveStore.h"
#include "playthrough/ScriptedPlayer.h"

namespace {

namespace fs = std::filesystem;

// A data folder of its own under the system's temporary folder, removed afterwards.
struct TempDataDir {
  TempDataDir() {
    std::string pattern = (fs::temp_directory_path() / "idle-castle-playthrough-XXXXXX").string();
    path = mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TempDataDir() {
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
  }
  std::string path;
};

nlohmann::json StoredPlayer() {
  auto v = engine::SaveStore::Current().Load(PlayerData::kSaveKey);
  return v ? *v : nlohmann::json();
}

// Plays legs of seconds, killing and restarting the game between them, and checks after each
// restart that the run resumes from what was stored: the same stage, currencies and levels,
// nothing paid a second time.
void PlayWithKills(ScriptedPlayer& player, int legs, double legSeconds) {
  player.Start();
  for (int leg = 0; leg < legs; ++leg) {
    SCOPED_TRACE("leg " + std::to_string(leg));
    player.Play(legSeconds);
    if (leg + 1 == legs) break;
    const nlohmann::json stored = StoredPlayer();
    ASSERT_FALSE(stored.is_null());
    player.Kill();
    player.Start();
    const PlayerData& live = StageManager::Ins()->PlayerData;
    EXPECT_EQ(live.TopStage, stored["TopStage"].get<int>());
    EXPECT_EQ(live.Stage, stored["Stage"].get<int>());
    EXPECT_EQ(live.AscensionCount, stored["AscensionCount"].get<int>());
    EXPECT_DOUBLE_EQ(live.SoulStone, stored["SoulStone"].get<double>());
    EXPECT_DOUBLE_EQ(live.Magicite, stored["Magicite"].get<double>());
    EXPECT_DOUBLE_EQ(live.Gold, stored["Gold"].get<double>());
    for (size_t i = 0; i < live.Slots.size() && i < stored["Slots"].size(); ++i)
      EXPECT_EQ(live.Slots[i]->Lv, stored["Slots"][i]["Lv"].get<int>()) << "slot " << i + 1;
  }
}

}  // namespace

// A new player on the shipped tables for a few minutes of game time, killed and restarted on the
// same folder between legs: every screen of the bottom bar is tapped, what it offers
// is bought or claimed, and no check of the run fails.
TEST(Playthrough, AFreshSaveIsPlayedThroughEveryScreenAndSurvivesKills) {
  TempDataDir dir;
  ASSERT_FALSE(dir.path.empty());
  ScriptedPlayer player({dir.path, 7});
#if defined(__SANITIZE_ADDRESS__)
  // Under the sanitizers a game second costs many times more: a shorter run.
  PlayWithKills(player, 3, 90);
#else
  PlayWithKills(player, 4, 90);
#endif
  std::cout << player.Report();

  for (const auto& f : player.failures()) ADD_FAILURE() << f;
  // Screens whose dialogs the game does not build: the policy taps their buttons and the game
  // says so. Any other refusal is a fault.
  const std::set<std::string> notBuilt = {"DialogDungeon"};
  for (const auto& m : player.missingScreens()) EXPECT_TRUE(notBuilt.count(m)) << m;

  for (const char* screen : {"DialogAttendance", "DialogQuest", "DialogRelic", "DialogCastle", "DialogEquipment",
                             "DialogShop", "DialogAscension", "DialogSetting", "DialogHero",
                             "DialogHeroInfo", "DialogSlotPowerUp"})
    EXPECT_GT(player.screensSeen().count(screen), 0u) << screen;
  EXPECT_GT(player.rewardKinds().count("attendance"), 0u);
  EXPECT_GT(player.taps().count("Slot/LvUpBtn"), 0u);
  EXPECT_GE(player.marks().stageReached.count(10), 1u);
}

// The long run of scripts/playthrough: IC_PLAYTHROUGH_HOURS of game time, a kill every
// IC_PLAYTHROUGH_KILL_MINUTES (default 30), the balance table written to IC_PLAYTHROUGH_CSV.
TEST(Playthrough, DISABLED_LongRun) {
  const char* hoursText = std::getenv("IC_PLAYTHROUGH_HOURS");
  const double hours = hoursText ? std::atof(hoursText) : 1.0;
  const char* killText = std::getenv("IC_PLAYTHROUGH_KILL_MINUTES");
  const double legSeconds = 60 * (killText ? std::atof(killText) : 30.0);
  const int legs = std::max(1, static_cast<int>(hours * 3600 / legSeconds + 0.5));
  TempDataDir dir;
  ScriptedPlayer player({dir.path, 7});
  PlayWithKills(player, legs, legSeconds);
  std::cout << player.Report();
  for (const auto& f : player.failures()) ADD_FAILURE() << f;

  const auto& m = player.marks();
  auto cell = [](std::optional<double> t) { return t ? std::to_string(*t / 60) : std::string("not reached"); };
  std::ostringstream table;
  table << "mark,game minutes\n";
  for (int stage : {10, 30, 50, 100}) {
    auto it = m.stageReached.find(stage);
    table << "stage " << stage << "," << cell(it == m.stageReached.end() ? std::nullopt : std::optional(it->second)) << "\n";
  }
  table << "first ascension," << cell(m.firstAscension) << "\n";
  table << "first dungeon clear," << cell(m.firstDungeonClear) << "\n";
  for (const auto& [t, owned] : m.heroesOwned) table << "heroes owned at hour " << static_cast<int>(t / 3600 + 0.5) << "," << owned << "\n";
  std::cout << table.str();
  if (const char* csv = std::getenv("IC_PLAYTHROUGH_CSV")) {
    std::ofstream(csv) << table.str();
    std::ofstream trace(std::string(csv) + ".stages");
    trace << "game minutes,stage\n";
    for (const auto& [t, stage] : m.stageTrace) trace << t / 60 << "," << stage << "\n";
  }
}
