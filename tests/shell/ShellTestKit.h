#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/records/DungeonSaveData.h"
#include "data/records/EquipmentSaveData.h"
#include "data/records/PlayerData.h"
#include "data/records/StageHub.h"
#include "data/stat/PlayerStat.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/storage/MemorySaveStore.h"
#include "services/fake/FakeAppUpdateService.h"
#include "services/fake/FakeFallbackAdNetwork.h"
#include "services/fake/FakeGamePlatform.h"
#include "services/fake/FakeGameServices.h"
#include "services/fake/FakeNotificationService.h"
#include "services/fake/FakePartnerAdNetwork.h"
#include "services/fake/FakePrimaryAdNetwork.h"
#include "services/fake/FakeStore.h"

namespace engine {
class AudioSource;
}

// Stands in for the main scene's hub in these tests: loads the player record on its first frame
// (as the stage manager does), starts the primary ads, and counts the currency changes.
class TestStage : public engine::Behaviour, public StageHub {
 public:
  ::PlayerData PlayerData;
  ::PlayerStat PlayerStat;
  EquipmentSaveData EquipmentData;
  DungeonSaveData DungeonData;
  std::vector<double> soulStoneChanges;
  // Runs the first frame's loading; off to watch a pause before it.
  static inline bool loadOnStart = true;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  ::PlayerData* LivePlayerData() override { return &PlayerData; }
  EquipmentSaveData* LiveEquipmentData() override { return &EquipmentData; }
  DungeonSaveData* LiveDungeonData() override { return &DungeonData; }
  ::PlayerStat* LivePlayerStat() override { return &PlayerStat; }
  void ChangeGold(double amount) override { PlayerData.ChangeGold(amount); }
  void ChangeSoulStone(double amount) override;
  void ChangeMagicite(double amount) override { PlayerData.ChangeMagicite(amount); }

  static TestStage* Live();
};

// One run of the app on a headless engine: the real title layout, a test "Main" (the shell's
// managers of the main scene plus TestStage) and an empty "Dungeon", fake platform services, an
// in-memory save store that outlives the run (so a second run models a restart), and the real
// dialogs under "Ui Canvas/Dialog" of the test "Main".
class ShellRun {
 public:
  explicit ShellRun(std::shared_ptr<engine::MemorySaveStore> store = nullptr);
  ~ShellRun();

  engine::Engine& engine() { return *engine_; }
  std::shared_ptr<engine::MemorySaveStore> store;

  std::shared_ptr<services::FakeAppUpdateService> update = std::make_shared<services::FakeAppUpdateService>();
  std::shared_ptr<services::FakePrimaryAdNetwork> primaryAds = std::make_shared<services::FakePrimaryAdNetwork>();
  std::shared_ptr<services::FakeFallbackAdNetwork> fallbackAds = std::make_shared<services::FakeFallbackAdNetwork>();
  std::shared_ptr<services::FakePartnerAdNetwork> partnerAds = std::make_shared<services::FakePartnerAdNetwork>();
  std::shared_ptr<services::FakeStore> storeService;
  std::shared_ptr<services::FakeGamePlatform> platform = std::make_shared<services::FakeGamePlatform>();
  std::shared_ptr<services::FakeGameServices> gameServices = std::make_shared<services::FakeGameServices>();
  std::shared_ptr<services::FakeNotificationService> notifications =
      std::make_shared<services::FakeNotificationService>();

  std::vector<std::string> loadedScenes;

  // Loads the title (build index 0); the run then stands before the title's first frame.
  void StartTitle();
  // From the title: the first frame, then "Main" loaded at once and its first frame run.
  void EnterMainDirectly();
  // Waits for the prompt, taps it, and waits until "Main" has loaded and run its first frame.
  void TapToMain();
  // Steps until pred holds; fails the test after maxSeconds.
  void RunUntil(const std::function<bool()>& pred, double maxSeconds = 20);
  void Run(double seconds);
  void Step();
  void Tap(const std::string& path);

  // The sources of the sound manager in set-up order: music, five effects, normal attack.
  static std::vector<engine::AudioSource*> SoundSources();
  static int PlayedCount(const std::string& clip);
  // Texts of the open caution bars, the amounts of the open reward pop-ups, open quit questions.
  static std::vector<std::string> CautionTexts();
  static std::vector<std::string> RewardAmounts();
  static int ConfirmDialogs();
  // The stored player record.
  std::optional<nlohmann::json> StoredPlayer() const;

 private:
  void Install();
  std::optional<engine::Engine> engine_;
};
