/*
 * Gives the reward dialogs their access to the live records, pays a reward into them and runs the
 * ad for a bonus. Pay sends each kind to its own target: the hub, the stage manager or the
 * equipment record. ShowBonusAd turns the ad's result into one of two callbacks and leaves the
 * paying to the dialog.
 */
#include "screens/reward/RewardPayment.h"

#include "battle/StageManager.h"
#include "data/records/EquipmentSaveData.h"
#include "data/records/PlayerData.h"
#include "data/records/StageHub.h"
#include "engine/core/Object.h"
#include "engine/log/Debug.h"
#include "screens/dialog/DialogController.h"
#include "screens/dialog/DialogManager.h"
#include "shell/ads/PrimaryAdsManager.h"

namespace RewardPayment {

// The pointer is looked up on each call and may be null, so callers must test it.
PlayerData* LivePlayer() {
  auto* hub = StageHub::Current();
  return hub ? hub->LivePlayerData() : nullptr;
}

PlayerStat* LiveStat() {
  auto* hub = StageHub::Current();
  return hub ? hub->LivePlayerStat() : nullptr;
}

namespace {
PlayerBuffType BuffOf(RewardType type) {
  switch (type) {
    case RewardType::GameSpeed: return PlayerBuffType::GameSpeed;
    case RewardType::GainGold: return PlayerBuffType::GainGold;
    case RewardType::UseAutoSkill: return PlayerBuffType::UseAutoSkill;
    default: return PlayerBuffType::None;
  }
}
}  // namespace

void Pay(RewardType type, double amount) {
  auto* hub = StageHub::Current();
  // Without a hub nothing is paid, not even a buff, which would go through the stage manager.
  if (!hub) {
    engine::Debug::LogError("RewardPayment: no live player record to pay a reward into");
    return;
  }
  switch (type) {
    case RewardType::Gold: hub->ChangeGold(amount); break;
    case RewardType::SoulStone: hub->ChangeSoulStone(amount); break;
    case RewardType::GameSpeed:
    case RewardType::GainGold:
    case RewardType::UseAutoSkill:
      if (StageManager* stage = StageManager::Ins()) stage->AddPlayerBuff(BuffOf(type), amount);
      break;
    case RewardType::EnchantStone:
      if (EquipmentSaveData* equipment = hub->LiveEquipmentData()) equipment->GetEnchantStone(amount);
      break;
    case RewardType::None: break;
  }
}

void ShowBonusAd(DialogController* dialog, AdType type, std::function<void()> onWatched,
                 std::function<void()> onRefused) {
  engine::Ref<DialogController> self = dialog;
  // The lambda holds copies of both callbacks and a Ref to the dialog, since the ad may answer
  // long after this function has returned.
  auto closed = [self, onWatched, onRefused](bool watched) {
    if (!self || self->IsClosed()) return;
    if (watched) {
      onWatched();
      return;
    }
    if (auto* dialogs = DialogManager::Ins()) dialogs->OpenCautionBar("cant_play_ad");
    onRefused();
  };
  if (PrimaryAdsManager* ads = PrimaryAdsManager::Ins()) {
    ads->ShowRewardedAd(type, closed);
    return;
  }
  engine::Debug::LogWarning("RewardPayment: no ad network in this scene; the bonus is not paid");
  // A missing ads manager takes the same path as a refused ad, so the caller gets its buttons
  // back.
  closed(false);
}

}  // namespace RewardPayment
