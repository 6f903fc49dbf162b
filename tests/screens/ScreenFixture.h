#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/StageManager.h"
#include "battle/buffs/PlayerBuffManager.h"
#include "battle/input/BattleInputManager.h"
#include "data/localisation/LanguageManager.h"
#include "data/records/DungeonSaveData.h"
#include "data/records/EquipmentSaveData.h"
#include "data/records/PlayerData.h"
#include "data/records/StageHub.h"
#include "data/stat/PlayerStat.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Debug.h"
#include "engine/storage/MemorySaveStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "layouts/Layouts.h"
#include "screens/dialog/BackkeyManager.h"
#include "screens/dialog/DialogController.h"
#include "screens/dialog/DialogManager.h"
#include "support/ui/UiDriver.h"

// The main scene's hub as the screens see it: live records and stat sheet, currency changes.
class ScreenHub : public StageHub {
 public:
  PlayerData player;
  EquipmentSaveData equipment;
  DungeonSaveData dungeon;
  PlayerStat stat;

  PlayerData* LivePlayerData() override { return &player; }
  EquipmentSaveData* LiveEquipmentData() override { return &equipment; }
  DungeonSaveData* LiveDungeonData() override { return &dungeon; }
  PlayerStat* LivePlayerStat() override { return &stat; }
  void ChangeGold(double a) override { player.ChangeGold(a); }
  void ChangeSoulStone(double a) override { player.ChangeSoulStone(a); }
  void ChangeMagicite(double a) override { player.ChangeMagicite(a); }
};

// A dialog kind of the test's own, shown with any pair of flags.
class TestDialog : public DialogController {};

// A headless engine on the shipped tables in English, a memory save store, the live records
// loaded from first-run defaults, a stage manager that never starts (the records and the change
// events the screens follow are the hub's), a camera and "Ui Canvas" with its "Dialog" parent, and every
// dialog layout registered.
class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest() : eng(Config()), ui(eng) {
    engine::Debug::SetEcho(false);
    engine::Application::languageOverride = "en";
    store = std::make_shared<engine::MemorySaveStore>();
    engine::SaveStore::SetCurrent(store);
    RegisterDialogLayouts();
    hub.player.Load();
    hub.stat.Init();
    BuildStageEvents();
    StageHub::Install(&hub);
    BuildScene();
    DialogManager::Ins()->SetDialogTransform();
    BackkeyManager::Ins()->ClearDialog();
    engine::AudioSystem::ClearPlayedSounds();
    engine::Debug::ClearCapture();
  }
  ~ScreenTest() override {
    StageHub::Install(nullptr);
    engine::Application::languageOverride.clear();
    engine::Application::ResetQuit();
    engine::Debug::SetEcho(true);
  }

  static engine::EngineConfig Config() {
    engine::EngineConfig c;
    c.seed = 1;
    return c;
  }

  void BuildStageEvents() {
    stage = engine::GameObject::Create("StageManager")->AddComponent<StageManager>();
    stage->set_enabled(false);
    RecordHooks::ApplyStatusEffects = nullptr;
    engine::GameObject::Create("PlayerBuffManager")->AddComponent<PlayerBuffManager>();
    engine::GameObject::Create("BattleInputManager")->AddComponent<BattleInputManager>();
  }

  void BuildScene() {
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->set_tag("MainCamera");
    cam->transform()->set_position({0, 0, -10});
    cam->AddComponent<engine::Camera>();
    auto* canvasObj = engine::GameObject::CreateUI("Ui Canvas");
    canvasObj->AddComponent<engine::Canvas>();
    canvas = canvasObj->transform();
    auto* dialogs = engine::GameObject::CreateUI("Dialog", canvas);
    dialogs->rectTransform()->SetAnchors({0, 0}, {1, 1});
    dialogs->rectTransform()->set_sizeDelta({0, 0});
    dialogParent = dialogs->transform();
  }

  // The live dialog objects under the dialog parent, bottom first.
  std::vector<engine::GameObject*> DialogObjects() const {
    std::vector<engine::GameObject*> out;
    for (auto* child : dialogParent->gameObject()->children())
      if (child->IsAlive()) out.push_back(child);
    return out;
  }
  std::vector<std::string> DialogNames() const {
    std::vector<std::string> out;
    for (auto* go : DialogObjects()) out.push_back(go->name());
    return out;
  }
  template <typename T>
  T* Top() const {
    auto all = DialogObjects();
    return all.empty() ? nullptr : all.back()->GetComponent<T>();
  }

  // A dialog of the test's own under the dialog parent, shown with the given flags.
  TestDialog* ShowTestDialog(const std::string& name, bool backkey, bool stopTime) {
    auto* go = engine::GameObject::CreateUI(name, dialogParent);
    auto* d = go->AddComponent<TestDialog>();
    d->Show(backkey, stopTime);
    return d;
  }

  static int PlayedCount(const std::string& clip) {
    int n = 0;
    for (const auto& p : engine::AudioSystem::Played())
      if (p.clip == clip) ++n;
    return n;
  }
  // Runs game seconds at the current time scale (which must be above 0).
  void RunGame(double seconds) { eng.RunFor(seconds / engine::Time::timeScale); }

  engine::Engine eng;
  UiDriver ui;
  std::shared_ptr<engine::MemorySaveStore> store;
  ScreenHub hub;
  StageManager* stage = nullptr;
  engine::Transform* canvas = nullptr;
  engine::Transform* dialogParent = nullptr;
};
