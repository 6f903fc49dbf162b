#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "battle/HeroBase.h"
#include "battle/StageManager.h"
#include "data/clock/TimeManager.h"
#include "data/constants/ConstantData.h"
#include "data/records/DungeonSaveData.h"
#include "data/records/EquipmentSaveData.h"
#include "data/records/PlayerData.h"
#include "data/records/StageHub.h"
#include "data/tables/CsvData.h"
#include "data/tables/DungeonChart.h"
#include "dungeon/DungeonHeroBase.h"
#include "dungeon/DungeonManager.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/Settings.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/MemorySaveStore.h"
#include "layouts/Layouts.h"
#include "screens/bars/TopBar.h"
#include "screens/dialog/DialogController.h"
#include "screens/dungeon/DialogDungeonWin.h"
#include "services/Services.h"
#include "services/fake/FakeAppUpdateService.h"
#include "services/fake/FakeFallbackAdNetwork.h"
#include "services/fake/FakeGamePlatform.h"
#include "services/fake/FakeGameServices.h"
#include "services/fake/FakeNotificationService.h"
#include "services/fake/FakePartnerAdNetwork.h"
#include "services/fake/FakePrimaryAdNetwork.h"
#include "services/fake/FakeStore.h"
#include "shell/scene/MySceneManager.h"
#include "support/WholeGame.h"
#include "support/battle/BattleSetup.h"
#include "support/ui/UiDriver.h"

namespace {

// The whole game on the shipped data: the title tapped through to "Main", the Dungeon button,
// a floor, the fight, the victory and back, through the shell's scene manager both ways, with
// fake platform services, an in-memory save store and the game clock refused on the loopback.
class DungeonRoundTripTest : public WholeGameTest<> {
 protected:
  // A player past the opening stage who owns the first ten heroes of the table, strongly
  // enchanted, so that floor 1's boss falls in the first volley.
  void PlantPlayer() {
    battle_setup::PlantPlayer([](PlayerData& p) {
      p.Stage = 12;
      p.TopStage = 205;
      p.SoulStone = 1000;
      for (size_t i = 0; i < p.Heroes.size(); ++i) {
        p.Heroes[i]->IsOwn = i < kOwned;
        p.Heroes[i]->EnchantLv = 100;
      }
    });
  }

  void ToMain() {
    TapThroughTheTitle();
    if (HasFatalFailure()) return;
    // Whatever the start opens by itself (the offline reward) is closed first.
    eng.RunFor(6);
    CloseDialogs();
  }

  static bool LoadingShown() { return MySceneManager::Ins()->Loading->activeSelf(); }
  nlohmann::json Stored(const char* key) const { return *store->Load(key); }

  static constexpr size_t kOwned = 10;
};

TEST_F(DungeonRoundTripTest, MainToTheDungeonAndBackPaysTheWinAndKeepsEveryRecordInStep) {
  PlantPlayer();
  ToMain();
  const double soulBefore = Stored(PlayerData::kSaveKey)["SoulStone"].get<double>();
  const double enchantBefore = Stored(EquipmentSaveData::kSaveKey)["EnchantStone"].get<double>();
  const int stage = StageManager::Ins()->PlayerData.Stage;
  ASSERT_EQ(Stored(DungeonSaveData::kSaveKey)["TicketCount"].get<int>(), 5);

  ui.Click("Ui Canvas/PlayerUi/DungeonBtn");
  eng.Step();
  auto* list = UiDriver::Find("Ui Canvas/Dialog/DialogDungeon/Panel/Scroll/List");
  ui.Click(list->children().at(0)->transform()->Find("DispatchBtn")->gameObject());
  eng.Step();
  ui.Click("Ui Canvas/Dialog/DialogDungeonInfo/Panel/EnterBtn");

  // The loading screen, then the fight of every owned hero.
  ASSERT_TRUE(eng.RunUntil([] { return LoadingShown(); }, 3));
  ASSERT_TRUE(eng.RunUntil(
      [] { return engine::SceneManager::GetActiveScene().name == "Dungeon" && DungeonManager::Ins() &&
                  DungeonManager::Ins()->Row(); },
      10));
  // Every owned hero fights, deployed or not; the places of the others stay empty.
  ASSERT_EQ(DungeonHeroBase::Heroes.size(), kOwned);
  for (size_t i = 0; i < kOwned; ++i)
    EXPECT_EQ(DungeonHeroBase::Heroes[i]->data->Id, DungeonManager::Ins()->PlayerData.Heroes[i]->Id);
  ASSERT_EQ(DungeonManager::Ins()->Heroes.size(), CsvData::Ins()->HeroChart.size());
  EXPECT_FALSE(DungeonManager::Ins()->Heroes[kOwned]->gameObject()->activeSelf());
  EXPECT_EQ(StageHub::Current(), nullptr) << "the main scene's records went with it";
  // A pause in the dungeon stamps nothing on the player record.
  const nlohmann::json playerAtEntry = Stored(PlayerData::kSaveKey);
  eng.SetPaused(true);
  eng.SetPaused(false);
  EXPECT_EQ(Stored(PlayerData::kSaveKey), playerAtEntry);

  ASSERT_TRUE(eng.RunUntil([] { return engine::FindObjectOfType<DialogDungeonWin>() != nullptr; }, 10));
  const DungeonManager& dungeon = *DungeonManager::Ins();
  const int secondsLeft = static_cast<int>(std::nearbyint(dungeon._time));
  EXPECT_GE(secondsLeft, 25);
  const double factor = 1 + secondsLeft / 30.0 * 0.5;
  const double soulPaid = std::nearbyint(100 * factor);  // floor 1: 100 soul stones, 20 enchant stones
  const double enchantPaid = std::nearbyint(20 * factor);
  EXPECT_EQ(Stored(PlayerData::kSaveKey)["SoulStone"].get<double>(), soulBefore + soulPaid);
  EXPECT_EQ(Stored(EquipmentSaveData::kSaveKey)["EnchantStone"].get<double>(), enchantBefore + enchantPaid);
  // The back key does not leave the victory.
  ui.Back();
  EXPECT_NE(engine::FindObjectOfType<DialogDungeonWin>(), nullptr);

  ASSERT_TRUE(eng.RunUntil([] { return LoadingShown(); }, 7));
  ASSERT_TRUE(eng.RunUntil([] { return MainLoaded(); }, 10));
  const StageManager& main = *StageManager::Ins();
  EXPECT_EQ(main.PlayerData.SoulStone, soulBefore + soulPaid);
  EXPECT_EQ(main.EquipmentData.EnchantStone, enchantBefore + enchantPaid);
  EXPECT_EQ(main.DungeonData.TicketCount, 4);
  EXPECT_EQ(main.DungeonData.CurDungeonLv, 1);
  EXPECT_EQ(main.PlayerData.Stage, stage);
  EXPECT_EQ(HeroBase::Heroes.size(), 5u);
  EXPECT_TRUE(DungeonHeroBase::Heroes.empty());
  EXPECT_EQ(Stored(PlayerData::kSaveKey)["SoulStone"].get<double>(), main.PlayerData.SoulStone);
  EXPECT_EQ(Stored(DungeonSaveData::kSaveKey)["TicketCount"].get<int>(), 4);
  EXPECT_EQ(engine::Debug::CountCaptured(engine::LogLevel::Error), 0);
}

}  // namespace
