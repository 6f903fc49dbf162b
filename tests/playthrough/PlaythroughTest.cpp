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
#include "data/records/DungeonSaveData.h"
#include "data/records/PlayerData.h"
#include "data/records/PlayerRecords.h"
#include "data/records/SlotData.h"
#include "engine/scene/SceneManager.h"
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
  for (const auto& m : player.missingScreens()) ADD_FAILURE() << "the game could not open " << m;
  // The first-play tutorial was followed by tapping its steps, not skipped: steps 1 to 5 need
  // no more than the first minutes (step 6 waits for stage 30).
  for (int step = 1; step <= 5; ++step)
    EXPECT_GT(player.taps().count("Tutorial/Step" + std::to_string(step)), 0u) << "tutorial step " << step;
  EXPECT_GE(StoredPlayer().value("TutorialStep", 0), 5);

  for (const char* screen : {"DialogAttendance", "DialogQuest", "DialogRelic", "DialogCastle", "DialogEquipment",
                             "DialogShop", "DialogAscension", "DialogSetting", "DialogHero",
                             "DialogHeroInfo", "DialogSlotPowerUp"})
    EXPECT_GT(player.screensSeen().count(screen), 0u) << screen;
  EXPECT_GT(player.rewardKinds().count("attendance"), 0u);
  EXPECT_GT(player.taps().count("Slot/LvUpBtn"), 0u);
  EXPECT_GE(player.marks().stageReached.count(10), 1u);
}

// A player whose best stage is past 200 finds the dungeon open: the policy enters the first
// floor with a ticket, fights, takes the victory if the heroes win, and comes back to "Main".
// Nothing in the dungeon is paid twice over the kill that follows.
TEST(Playthrough, TheDungeonIsEnteredWithATicketPlayedAndLeft) {
  TempDataDir dir;
  ASSERT_FALSE(dir.path.empty());
  ScriptedPlayer player({dir.path, 11});
  player.Start();
  ASSERT_TRUE(player.running());
  // The fixture: a stored record past the dungeon's opening stage, the tutorial done.
  nlohmann::json stored = StoredPlayer();
  ASSERT_FALSE(stored.is_null());
  stored["TopStage"] = 201;
  stored["TutorialStep"] = 6;
  ASSERT_TRUE(engine::SaveStore::Current().Save(PlayerData::kSaveKey, stored));
  player.Kill();
  player.Start();
  player.Play(150);
  // A fight under way at the end is played out.
  auto inMain = [] {
    return engine::SceneManager::GetActiveScene().name == "Main" && StageManager::Ins() &&
           StageManager::Ins()->PlayerData.IsLoaded();
  };
  for (int i = 0; i < 40 && !inMain(); ++i) player.Play(2);
  std::cout << player.Report();
  for (const auto& f : player.failures()) ADD_FAILURE() << f;
  EXPECT_GT(player.screensSeen().count("DialogDungeon"), 0u);
  EXPECT_GT(player.screensSeen().count("DialogDungeonInfo"), 0u);
  EXPECT_GT(player.screensSeen().count("Dungeon (scene)"), 0u);
  ASSERT_TRUE(inMain()) << "back from the fight";
  const double soulStonesBefore = StageManager::Ins()->PlayerData.SoulStone;
  const auto dungeon = engine::SaveStore::Current().Load(DungeonSaveData::kSaveKey);
  ASSERT_TRUE(dungeon.has_value());
  // Five tickets at first; the policy enters again while one is left, once per fight.
  const int fights = player.rewardKinds().count("dungeon entered") ? player.rewardKinds().at("dungeon entered") : 0;
  EXPECT_GE(fights, 1);
  EXPECT_EQ((*dungeon)["TicketCount"].get<int>(), 5 - fights);
  player.Kill();
  player.Start();
  EXPECT_DOUBLE_EQ(StageManager::Ins()->PlayerData.SoulStone, soulStonesBefore);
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
  // The longest time the best stage stood still, from the stage looked at each minute.
  double best = 0, since = 0, wall = 0, wallFrom = 0;
  for (const auto& [t, stage] : m.stageTrace) {
    if (stage > best) {
      if (t - since > wall) wall = t - since, wallFrom = since;
      best = stage;
      since = t;
    }
  }
  if (!m.stageTrace.empty() && m.stageTrace.back().first - since > wall)
    wall = m.stageTrace.back().first - since, wallFrom = since;
  table << "best stage," << best << "\n";
  table << "longest stand-still of the best stage," << wall / 60 << "\n";
  table << "stand-still from," << wallFrom / 60 << "\n";
  for (const auto& [t, owned] : m.heroesOwned) table << "heroes owned at hour " << static_cast<int>(t / 3600 + 0.5) << "," << owned << "\n";
  std::cout << table.str();
  // Where the run ended, for the balance note.
  if (const PlayerData* p = StageManager::Ins() ? &StageManager::Ins()->PlayerData : nullptr) {
    std::cout << "end: stage " << p->Stage << ", top stage " << p->TopStage << ", ascensions " << p->AscensionCount
              << ", magicite " << p->Magicite << ", soul stones " << p->SoulStone << "\nrelics:";
    for (const auto& r : p->Relics) std::cout << " " << r->Id << "=" << r->Lv;
    std::cout << "\ncastles:";
    for (const auto& r : p->Castles) std::cout << " " << r->Id << "=" << r->Lv;
    std::cout << "\nheroes (grade/enchant):";
    for (const auto& h : p->Heroes)
      if (h->IsOwn) std::cout << " " << h->Id << "=" << h->Grade << "/" << h->EnchantLv;
    std::cout << "\nslots:";
    for (const auto& sl : p->Slots) std::cout << " " << sl->Lv;
    std::cout << "\n";
  }
  if (const char* csv = std::getenv("IC_PLAYTHROUGH_CSV")) {
    std::ofstream(csv) << table.str();
    std::ofstream trace(std::string(csv) + ".stages");
    trace << "game minutes,stage\n";
    for (const auto& [t, stage] : m.stageTrace) trace << t / 60 << "," << stage << "\n";
  }
}
