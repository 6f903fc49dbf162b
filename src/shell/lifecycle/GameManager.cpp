#include "shell/lifecycle/GameManager.h"

#include "data/records/PlayerData.h"
#include "data/records/StageHub.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "shell/lifecycle/KeptManager.h"
#include "shell/platform/GamePlatformBinder.h"
#include "shell/ports/ShellDialogs.h"

namespace {
bool InMain() { return engine::SceneManager::GetActiveScene().name == "Main"; }
}  // namespace

void GameManager::Awake() {
  SceneSingleton::Awake();
  duplicate_ = DiscardIfDuplicate(this, Ins());
  if (!duplicate_) GamePlatformBinder::Connect();
}

void GameManager::Start() {
  engine::DontDestroyOnLoad(gameObject());
  OpenedOfflineReward = false;
}

void GameManager::Update() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) || !InMain()) return;
  if (ShellDialogs* dialogs = ShellDialogs::Current()) dialogs->UseBackkey(true);
}

void GameManager::OnApplicationPause(bool paused) {
  if (paused && InMain()) StampOfflineTime();
}

void GameManager::OnDestroy() {
  if (!duplicate_ && InMain()) StampOfflineTime();
}

void GameManager::RestartGame() { engine::SceneManager::LoadScene(0); }

bool GameManager::OfflineRewardOpened() {
  const GameManager* manager = Ins();
  return manager && manager->OpenedOfflineReward;
}

// Only a record the stage manager has loaded is stamped: an empty one must never be saved over
// the stored progress (a pause before "Main" has started, for instance).
void GameManager::StampOfflineTime() {
  StageHub* hub = StageHub::Current();
  PlayerData* record = hub ? hub->LivePlayerData() : nullptr;
  if (record && record->IsLoaded()) record->SetOfflineTime();
}
