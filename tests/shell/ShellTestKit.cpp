/*
 * Builds and drives one headless run of the app for the shell tests. ShellRun creates the engine,
 * then installs the save store, fakes, layouts and scenes into global state, and tests move time
 * and input through it. The test main scene creates a TestStage, which makes itself the stage hub
 * as it wakes and loads the records in Start. Because so much is global, the destructor resets the
 * static switches a test may have flipped.
 */
#include "shell/ShellTestKit.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/Settings.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/SaveStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "layouts/Layouts.h"
#include "layouts/title/ShellObjects.h"
#include "screens/dialog/DialogCautionBar.h"
#include "screens/dialog/DialogConfirmAndCancel.h"
#include "screens/dialog/DialogReceiveReward.h"
#include "screens/reward/RewardIcon.h"
#include "services/Services.h"
#include "shell/ads/PrimaryAdsManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/title/StartManager.h"
#include "support/FakeServices.h"
#include "support/ui/UiDriver.h"

namespace {
// Overwritten by each stage that wakes, so after Main is loaded again it refers to the new stage.
engine::Ref<TestStage> gLive;

void BuildTestMain() {
  auto* canvas = engine::GameObject::CreateUI("Ui Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject::CreateUI("Dialog", canvas->transform());
  AddShellManagersToMain();
  engine::GameObject::Create("TestStage")->AddComponent<TestStage>();
}
}  // namespace

void TestStage::Awake() {
  gLive = this;
  StageHub::Install(this);
}

void TestStage::Start() {
  if (!loadOnStart) return;
  PlayerData.Load();
  PlayerStat.Init();
  if (auto* ads = PrimaryAdsManager::Ins()) ads->Setup();
}

void TestStage::OnDestroy() {
  // A newer stage may already have installed itself; only the stage that is still current clears
  // the hub, so a late destroy cannot remove its successor.
  if (StageHub::Current() == this) StageHub::Install(nullptr);
}

void TestStage::ChangeSoulStone(double amount) {
  PlayerData.ChangeSoulStone(amount);
  // Keeps each amount in call order, so a test can tell two changes from one change of their sum.
  soulStoneChanges.push_back(amount);
}

TestStage* TestStage::Live() { return gLive.Get(); }

ShellRun::ShellRun(std::shared_ptr<engine::MemorySaveStore> s) : store(std::move(s)) {
  // Tests the member, because s has been moved from.
  if (!store) store = std::make_shared<engine::MemorySaveStore>();
  engine_.emplace();
  Install();
}

ShellRun::~ShellRun() {
  // The engine goes first, so whatever it still runs on its way out finds the store, the fakes and
  // the flags as the run had them.
  engine_.reset();
  TestStage::loadOnStart = true;
  StartManager::scriptedRun = false;
}

void ShellRun::Install() {
  engine::Debug::SetEcho(false);
  engine::SaveStore::SetCurrent(store);
  engine::Application::languageOverride = "en";
  RefuseClockOnLoopback();
  storeService = std::make_shared<services::FakeStore>();
  FakeServices{update, primaryAds, fallbackAds, partnerAds, storeService, platform, gameServices, notifications}.Install();

  engine::SceneManager::sceneLoaded.Add([this](engine::Scene scene, engine::LoadSceneMode) {
    loadedScenes.push_back(scene.name);
  });

  RegisterTitleLayouts();
  RegisterDialogLayouts();
  engine::SceneManager::RegisterScene("Main", BuildTestMain);
  engine::SceneManager::RegisterScene("Dungeon", [] {});
}

void ShellRun::StartTitle() {
  // A failed ASSERT leaves only this function: the title is then not loaded, but the caller runs
  // on.
  ASSERT_EQ(engine::SceneManager::NameOfBuildIndex(0), "Title");
  engine::SceneManager::LoadScene(0);
}

void ShellRun::EnterMainDirectly() {
  StartTitle();
  Step();
  engine::SceneManager::LoadScene("Main");
  Step();
}

void ShellRun::TapToMain() {
  StartTitle();
  RunUntil([] { return UiDriver::TryFind("Ui Canvas/TouchToStartText")->activeInHierarchy(); });
  Tap("Ui Canvas/BackPanelBtn");
  // The stage appears some frames after the tap, so a null Live is expected at first; IsLoaded
  // then waits for the load in Start.
  RunUntil([] { return TestStage::Live() && TestStage::Live()->PlayerData.IsLoaded(); });
}

void ShellRun::RunUntil(const std::function<bool()>& pred, double maxSeconds) {
  // ADD_FAILURE records the failure without ending the test, so the lines after a timed-out wait
  // still run.
  if (!engine_->RunUntil(pred, maxSeconds)) ADD_FAILURE() << "condition not reached within " << maxSeconds << " s";
}

void ShellRun::Run(double seconds) { engine_->RunFor(seconds); }

void ShellRun::Step() { engine_->Step(); }

void ShellRun::Tap(const std::string& path) { UiDriver(*engine_).Click(path); }

std::vector<engine::AudioSource*> ShellRun::SoundSources() {
  return SoundManager::Ins()->GetComponents<engine::AudioSource>();
}

int ShellRun::PlayedCount(const std::string& clip) {
  int n = 0;
  for (const auto& p : engine::AudioSystem::Played())
    if (p.clip == clip) ++n;
  return n;
}

std::vector<std::string> ShellRun::CautionTexts() {
  std::vector<std::string> out;
  for (auto* bar : engine::FindObjectsOfType<DialogCautionBar>()) out.push_back(bar->CautionText->text);
  return out;
}

std::vector<std::string> ShellRun::RewardAmounts() {
  std::vector<std::string> out;
  for (auto* popup : engine::FindObjectsOfType<DialogReceiveReward>()) out.push_back(popup->RewardIcon->Amount->text);
  return out;
}

int ShellRun::ConfirmDialogs() { return static_cast<int>(engine::FindObjectsOfType<DialogConfirmAndCancel>().size()); }

// Reads the store and not the live record, so unsaved changes do not show; empty until the first
// save.
std::optional<nlohmann::json> ShellRun::StoredPlayer() const { return store->Load(PlayerData::kSaveKey); }
