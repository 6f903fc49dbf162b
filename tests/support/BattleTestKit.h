#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "battle/EnemyBase.h"
#include "battle/EnemySpawner.h"
#include "battle/HeroBase.h"
#include "battle/Slot.h"
#include "battle/StageManager.h"
#include "combat/AttackController.h"
#include "data/clock/TimeManager.h"
#include "data/constants/ConstantData.h"
#include "data/records/PlayerData.h"
#include "data/tables/CsvData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Settings.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "engine/routine/CoroutineRunner.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/MemorySaveStore.h"
#include "engine/time/Time.h"
#include "foundation/pool/ObjectPooler.h"
#include "layouts/Layouts.h"
#include "support/LoopbackSettings.h"
#include "support/battle/BattleSetup.h"

// A headless engine on the battle's fixture tables (tests/fixtures/battle) with an in-memory
// save store and the real layouts registered; "Main" is loaded directly. Header-only, shared by
// the battle and combat test programs.
class BattleTest : public ::testing::Test {
 protected:
  BattleTest() : eng(Config()) {
    engine::Debug::SetEcho(false);
    store = std::make_shared<engine::MemorySaveStore>();
    engine::SaveStore::SetCurrent(store);
    engine::Random::InitState(1234);
    UseShippedSettings();
    RegisterLayouts();
    engine::Debug::ClearCapture();
  }
  // The errors a test provoked on purpose must not reach the next test's log checks.
  ~BattleTest() override {
    engine::Debug::ClearCapture();
    engine::Debug::SetEcho(true);
  }

  static engine::EngineConfig Config() {
    engine::EngineConfig c;
    c.assetsDir = std::string(IC_FIXTURES_DIR) + "/battle";
    c.seed = 1234;
    return c;
  }

  // The shipped ids and addresses (the fixture tables come without them), with the game clock's
  // time source on the loopback, where it is refused at once.
  static void UseShippedSettings() {
    std::string error;
    auto settings = engine::Settings::Parse(loopback_settings::Shipped().dump(), "settings.json", error);
    ASSERT_TRUE(settings) << error;
    engine::Settings::Set(*settings);
  }

  static CsvData& Tables() { return *CsvData::Ins(); }

  // Stores a player record that has played before: first-run defaults with the changes made
  // by edit, start heroes standing in slots 1 to 5.
  void PlantPlayer(const std::function<void(PlayerData&)>& edit = {}) { battle_setup::PlantPlayer(edit); }

  // Loads "Main" and runs its first frame (the stage manager's start).
  void StartMain() { battle_setup::StartMain(eng); }

  StageManager& Stage() { return *StageManager::Ins(); }

  // The player record as stored.
  nlohmann::json StoredPlayer() const {
    auto v = store->Load(PlayerData::kSaveKey);
    return v ? *v : nlohmann::json();
  }

  // Stops the stage loop and the spawner and clears the field, so a test places its own enemies.
  void HoldStageLoop() { battle_setup::HoldStageLoop(); }

  // Stops every hero's basic attack (their target search goes on).
  void HoldHeroes() {
    for (const auto& h : HeroBase::Heroes)
      if (h) h->Stop();
  }

  // A played-before record in "Main" with the stage loop stopped, the field clear and the heroes
  // holding their attack: the ground a test places its own enemies on.
  void StartHeldField() {
    PlantPlayer();
    StartMain();
    HoldStageLoop();
    HoldHeroes();
  }

  // An enemy of the table row at a world point, set up for the stage, standing still.
  EnemyBase* PlaceEnemy(const std::string& id, engine::Vector2 at, int stageNo = 1, bool walk = false) {
    const EnemyChart* row = Tables().EnemyChart.Find(id);
    EXPECT_NE(row, nullptr) << id;
    return battle_setup::PlaceEnemy(*row, at, stageNo, false, walk);
  }

  // The names of the dialogs open now, bottom first ("DialogAttendance").
  static std::vector<std::string> OpenDialogs() {
    std::vector<std::string> out;
    auto* canvas = engine::GameObject::Find("Ui Canvas");
    engine::Transform* parent = canvas ? canvas->transform()->Find("Dialog") : nullptr;
    if (!parent) return out;
    for (auto* child : parent->gameObject()->children())
      if (child->IsAlive()) out.push_back(child->name());
    return out;
  }

  int LiveEnemies() const { return static_cast<int>(EnemyBase::Enemies.size()); }

  // Projectiles of a pool tag now flying.
  static int FlyingProjectiles(const std::string& tag) {
    int n = 0;
    for (auto* go : ObjectPooler::GetAllPools(tag))
      if (go->activeSelf()) ++n;
    return n;
  }

  engine::Engine eng;
  std::shared_ptr<engine::MemorySaveStore> store;
};
