/*
 * Loads the player's saved data when the scene starts, fills the wall with slots and heroes, and
 * starts the stage routine. Data must be loaded before the field is set up, and slots bound before
 * heroes, because heroes are created under slots and take their level from the slot records.
 * Status effects are applied last, over freshly reset stats. The remaining methods look up slots
 * by number and stop or remove units.
 */
#include "battle/StageManager.h"

#include <string>

#include "battle/EnemyBase.h"
#include "battle/HeroBase.h"
#include "battle/Slot.h"
#include "battle/ports/CombatPorts.h"
#include "battle/ports/FirstPlayTutorial.h"
#include "battle/ports/StageScreens.h"
#include "data/constants/ConstantData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "shell/ads/PrimaryAdsManager.h"
#include "shell/lifecycle/GameManager.h"
#include "shell/sound/SoundManager.h"

namespace {
constexpr const char* kDeployHeroIcon = "Prefabs/Icons/DeployHeroIcon";
}

void StageManager::Awake() {
  SceneSingleton<StageManager>::Awake();
  StageHub::Install(this, this);
  // Lets the record code ask for a rebuild of the status effects without depending on battle
  // classes; with no rebuilder present the call does nothing.
  RecordHooks::ApplyStatusEffects = [] {
    if (StatusRebuild* se = StatusRebuild::Current()) se->Apply();
  };
}

void StageManager::Start() {
  // The lists are static and outlive a scene, so entries from an earlier run are dropped before
  // new units join.
  HeroBase::Heroes.clear();
  EnemyBase::Enemies.clear();
  StageScreens* screens = StageScreens::Current();
  if (screens) screens->ClearDialog();
  if (screens) screens->SetDialogTransform();
  // The title scene places the ad manager; a main scene built on its own has none.
  if (PrimaryAdsManager* ads = PrimaryAdsManager::Ins()) ads->Setup();
  if (FirstPlayTutorial* tutorial = FirstPlayTutorial::Current()) tutorial->InitTutorial();
  appearSuppliesProb = 0;
  // Starts from a fresh object, so nothing from an earlier run remains under the loaded values.
  // The three records below follow the same pattern.
  PlayerData = ::PlayerData();
  PlayerData.Load();
  EquipmentData = EquipmentSaveData();
  EquipmentData.Load();
  DungeonData = DungeonSaveData();
  DungeonData.Load();
  PlayerStat = ::PlayerStat();
  PlayerStat.InitValues();
  if (screens) screens->RestoreGameSpeed();
  Load();
  PlayerData.IncAppCount();
}

void StageManager::OnDestroy() {
  // The hook is cleared only when Uninstall reports that this manager was the one removed, so
  // another manager's hook is left in place.
  if (StageHub::Uninstall(this)) RecordHooks::ApplyStatusEffects = nullptr;
}

void StageManager::Load() {
  if (SoundManager* sound = SoundManager::Ins()) {
    if (PlayerData.OnBGM)
      sound->DissolveBGMVolume(1, 1);
    else
      sound->changeBGMVolume(0);
    if (!PlayerData.OnSFX) sound->changeSFXVolume(0);
  }
  SetUpField();
  if (!GameManager::OfflineRewardOpened()) StartCoroutine(OpenOfflineReward(PlayerData.IsFirstPlay));
  // Comes after SetUpField and the reward routine have been given IsFirstPlay, as SetHeroes
  // chooses between start heroes and saved heroes by that flag.
  if (PlayerData.IsFirstPlay) PlayerData.RunFirstPlay();
  cSetStageSeq = StartCoroutine(SetStage(PlayerData.Stage));
}

// Rebuilds the field from the data in memory; sound settings, the offline reward and the
// first-play step belong to Load and are not repeated.
void StageManager::RestartStage() {
  SetUpField();
  cSetStageSeq = StartCoroutine(SetStage(PlayerData.Stage));
}

void StageManager::SetUpField() {
  StageScreens* screens = StageScreens::Current();
  if (screens) screens->SetupTopBar();
  SetSlots();
  SetHeroes(PlayerData.IsFirstPlay);
  // Must follow SetHeroes: a new hero's InitData puts its modifiers back to neutral, so effects
  // applied earlier would be lost on it.
  if (StatusRebuild* se = StatusRebuild::Current()) se->Apply();
  if (screens) screens->RestoreAutoLvUpBtn();
}

void StageManager::SetSlots() {
  for (size_t i = 0; i < Slots.size(); ++i) {
    Slot* slot = Slots[i].Get();
    if (!slot) continue;
    // Set before Init, which builds the shine tween's id from the number.
    slot->No = static_cast<int>(i) + 1;
    if (i < PlayerData.Slots.size())
      slot->Init(PlayerData.Slots[i].get());
    else
      engine::Debug::LogError("StageManager: no saved record for slot " + std::to_string(i + 1));
  }
}

void StageManager::SetHeroes(bool isFirstPlay) {
  if (isFirstPlay) {
    PlayerData.OnDmgText = true;
    SetStartHeroes();
    return;
  }
  // Each call also saves the player record. If two records name the same slot, the later one
  // replaces the earlier.
  for (const auto& hero : PlayerData.Heroes)
    if (hero->SlotNo > 0) DeployHero(hero.get(), hero->SlotNo);
}

void StageManager::SetStartHeroes() {
  for (size_t i = 0; i < ConstantData::StartHeroes.size(); ++i) {
    HeroData* heroData = PlayerData.FindHero(std::string(ConstantData::StartHeroes[i]));
    if (!heroData) {
      engine::Debug::LogError("StageManager: start hero " + std::string(ConstantData::StartHeroes[i]) +
                              " is not in the hero table");
      continue;
    }
    // Takes a zero-based index, while slot numbers start at 1: the first start hero has index 0
    // and stands in slot 1.
    CreateDeployedHero(heroData, static_cast<int>(i));
    if (Slot* slot = FindSlot(static_cast<int>(i) + 1)) slot->SetEnchantLabel(heroData);
    heroData->SlotNo = static_cast<int>(i) + 1;
  }
}

void StageManager::DeployHero(HeroData* heroData, int slotNo) {
  if (!heroData || slotNo < 1 || slotNo > static_cast<int>(Slots.size())) {
    engine::Debug::LogError("StageManager: no wall slot " + std::to_string(slotNo) + " to deploy a hero into");
    return;
  }
  // A copy is needed because Destroy erases the hero from Heroes, which would invalidate an
  // iterator over the list itself.
  for (const auto& ref : std::vector(HeroBase::Heroes)) {
    HeroBase* hero = ref.Get();
    if (!hero || !hero->Data || hero->Data->SlotNo != slotNo) continue;
    hero->Data->ReleaseHero();
    hero->Destroy();
  }
  CreateDeployedHero(heroData, slotNo - 1);
  // Written after the occupant is released, so the number holds even when the occupant had this
  // same record.
  heroData->SlotNo = slotNo;
  if (Slot* slot = FindSlot(slotNo)) slot->SetEnchantLabel(heroData);
  PlayerData.Save();
}

void StageManager::CreateDeployedHero(HeroData* heroData, int slotIndex) {
  Slot* slot = FindSlot(slotIndex + 1);
  SlotData* slotData = FindSlotData(slotIndex + 1);
  // Both the on-screen slot and its saved record are required, and this is checked before anything
  // is created, so a failure leaves no stray object.
  if (!slot || !slotData) {
    engine::Debug::LogError("StageManager: wall slot " + std::to_string(slotIndex + 1) + " is missing");
    return;
  }
  engine::GameObject* go = engine::Resources::Instantiate(kDeployHeroIcon, slot->transform());
  if (!go) return;
  go->transform()->SetAsFirstSibling();
  if (HeroBase* hero = go->GetComponent<HeroBase>())
    hero->Init(heroData, slotData);
  else
    engine::Debug::LogError(std::string("StageManager: ") + kDeployHeroIcon + " has no HeroBase");
}

SlotData* StageManager::FindSlotData(int no) const {
  // Numbers run from 1, so 0 and anything past the end give null; number 5 reads index 4.
  if (no < 1 || no > static_cast<int>(PlayerData.Slots.size())) return nullptr;
  return PlayerData.Slots[static_cast<size_t>(no - 1)].get();
}

Slot* StageManager::FindSlot(int no) const {
  if (no < 1 || no > static_cast<int>(Slots.size())) return nullptr;
  return Slots[static_cast<size_t>(no - 1)].Get();
}

void StageManager::StopEnemies() {
  for (const auto& ref : std::vector(EnemyBase::Enemies))
    if (EnemyBase* enemy = ref.Get()) enemy->Stop();
}

void StageManager::DestroyEnemies() {
  // Works on a copy, so enemies leaving the list while they are destroyed do not disturb the loop.
  // The order is newest first.
  const auto enemies = EnemyBase::Enemies;
  for (auto it = enemies.rbegin(); it != enemies.rend(); ++it)
    if (EnemyBase* enemy = it->Get()) enemy->Destroy();
}

void StageManager::DestroyHeroes() {
  const auto heroes = HeroBase::Heroes;
  // Each hero's Destroy also writes its cool time back to the record, so a hero deployed again can
  // pick it up there.
  for (auto it = heroes.rbegin(); it != heroes.rend(); ++it)
    if (HeroBase* hero = it->Get()) hero->Destroy();
}

void StageManager::StopAndClear(engine::Coroutine& handle) {
  if (!handle.valid()) return;
  StopCoroutine(handle);
  // An emptied handle makes a second call return at the check above.
  handle = {};
}
