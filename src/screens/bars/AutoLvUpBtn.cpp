/*
 * Keeps the level-up switch, the saved flag and the stage manager's sequence in agreement. SetBtn
 * prepares the button and SetAutoLvUp handles each tap; both copy the record's flag into isOn
 * before ApplySequence and SetState act on it. Without a live player record either one returns
 * before changing anything.
 */
#include "screens/bars/AutoLvUpBtn.h"

#include "battle/StageManager.h"
#include "data/records/PlayerData.h"
#include "data/records/StageHub.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/Button.h"

namespace {
PlayerData* LivePlayer() {
  auto* hub = StageHub::Current();
  PlayerData* player = hub ? hub->LivePlayerData() : nullptr;
  if (!player) engine::Debug::LogWarning("AutoLvUpBtn: no live player record");
  return player;
}
}  // namespace

void AutoLvUpBtn::SetBtn(bool isPurchase) {
  PlayerData* player = LivePlayer();
  if (!player) return;
  if (isPurchase) {
    isOn = true;
    player->AutoLvUp = true;
    player->Save();
  } else {
    isOn = player->AutoLvUp;
  }
  ApplySequence();
  SetState(isOn);
  if (Btn) {
    Btn->onClick.RemoveAll();
    // Holds a Ref instead of a bare this, so a tap that outlives the component does nothing.
    Btn->onClick.Add([self = engine::Ref<AutoLvUpBtn>(this)] {
      if (self) self->SetAutoLvUp();
    });
  }
}

void AutoLvUpBtn::SetState(bool on) {
  if (OnObj) OnObj->SetActive(on);
}

void AutoLvUpBtn::SetAutoLvUp() {
  PlayerData* player = LivePlayer();
  if (!player) return;
  player->SetAutoLvUp();
  // Read back from the record, not flipped here, so the two cannot disagree.
  isOn = player->AutoLvUp;
  ApplySequence();
  SetState(isOn);
}

void AutoLvUpBtn::ApplySequence() const {
  StageManager* stage = StageManager::Ins();
  if (!stage) return;
  if (isOn)
    stage->OnAutoLvUp();
  else
    stage->OffAutoLvUp();
}
