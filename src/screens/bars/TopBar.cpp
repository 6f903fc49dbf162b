/*
 * Refreshes the currency labels from the player record and the buff timers from the seconds their
 * events carry. Setup makes the subscriptions with this bar as owner and OnDisable drops them, so
 * a bar that was disabled gets no more events until Setup runs again. The stage label and the
 * level-up switch are not tied to an event here; they change when their setters are called.
 */
#include "screens/bars/TopBar.h"

#include <algorithm>
#include <cmath>

#include "battle/buffs/PlayerBuffManager.h"
#include "data/localisation/LanguageManager.h"
#include "data/records/PlayerData.h"
#include "data/records/StageHub.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/Text.h"
#include "foundation/format/ExtensionMethods.h"
#include "screens/bars/AutoLvUpBtn.h"

void TopBar::Setup() {
  // Re-running after a restart replaces this bar's handlers instead of adding more.
  Unsubscribe();
  if (StageHub* hub = StageHub::Current()) {
    hub->GoldChanged.Add(this, [this](double v) { SetGoldText(v); });
    hub->SoulStoneChanged.Add(this, [this](double v) { SetSoulStoneText(v); });
    hub->MagiciteChanged.Add(this, [this](double v) { SetMagiciteText(v); });
  } else {
    engine::Debug::LogWarning("TopBar: no stage hub to follow");
  }
  // A missing buff manager is accepted without a warning; the timers then keep their present
  // state.
  if (PlayerBuffManager* buffs = PlayerBuffManager::Ins()) {
    buffs->GameSpeedBuffAdded.Add(this, [this](double t) { SetGameSpeed(t); });
    buffs->AutoSkillBuffAdded.Add(this, [this](double t) { SetAutoUseSkill(t); });
    buffs->GainGoldBuffAdded.Add(this, [this](double t) { SetGainGold(t); });
  }
  // The zeros are ignored by the handlers: these calls show the stored balances straight away,
  // without waiting for a first change event.
  SetGoldText(0);
  SetSoulStoneText(0);
  SetMagiciteText(0);
}

// Looked up on each call and not cached, so a label never shows a record that has since been
// replaced. On null the labels keep their old text.
PlayerData* TopBar::LivePlayer() {
  auto* hub = StageHub::Current();
  PlayerData* player = hub ? hub->LivePlayerData() : nullptr;
  if (!player) engine::Debug::LogWarning("TopBar: no live player record to show");
  return player;
}

void TopBar::SetGoldText(double) {
  if (auto* p = LivePlayer(); p && GoldText) GoldText->text = ExtensionMethods::ToCurrencyString(p->Gold);
}

void TopBar::SetSoulStoneText(double) {
  if (auto* p = LivePlayer(); p && SoulStoneText)
    SoulStoneText->text = ExtensionMethods::ToCurrencyString(p->SoulStone);
}

void TopBar::SetMagiciteText(double) {
  if (auto* p = LivePlayer(); p && MagiciteText) MagiciteText->text = ExtensionMethods::ToCurrencyString(p->Magicite);
}

void TopBar::SetStageText(int stageNo) {
  if (StageText) StageText->text = LanguageManager::Ins()->SetString("Stage") + " " + std::to_string(stageNo);
}

void TopBar::SetGameSpeed(double leftTime) { SetBuffTimer(GameSpeedBuffObj, GameSpeedTimeText, leftTime); }
void TopBar::SetGainGold(double leftTime) { SetBuffTimer(GainGoldBuffObj, GainGoldTimeText, leftTime); }
void TopBar::SetAutoUseSkill(double leftTime) { SetBuffTimer(AutoUseSkillBuffObj, AutoUseSkillTimeText, leftTime); }

// Only reveals the switch; its on or off state and its listener come from AutoLvUpBtn::SetBtn.
void TopBar::SetAutoLvUpBtn() {
  IsOnAutoLvUp = true;
  if (AutoLvUpBtn) AutoLvUpBtn->gameObject()->SetActive(true);
}

std::string TopBar::BuffTimeLabel(double leftTime) {
  // Bounded so that any finite time converts to an integer safely; no buff lasts that long.
  const double bounded = std::min(leftTime, 1e15);
  // Example: 3725 s gives 1 hour with 125 s over, which is 2 full minutes plus 1, so "1H 03M". 90
  // s has no hour and gives "2M".
  const long long hours = static_cast<long long>(bounded / 3600);
  const int shownMinutes = static_cast<int>(std::fmod(bounded, 3600.0) / 60) + 1;
  if (hours <= 0) return std::to_string(shownMinutes) + "M";
  return std::to_string(hours) + "H " + (shownMinutes < 10 ? "0" : "") + std::to_string(shownMinutes) + "M";
}

void TopBar::SetBuffTimer(const engine::Ref<engine::GameObject>& obj, const engine::Ref<engine::Text>& label,
                          double leftTime) {
  // Written as a negation so that NaN hides the timer too, along with zero and negative times.
  if (!(leftTime > 0)) {
    if (obj) obj->SetActive(false);
    return;
  }
  // The text is set before the object is shown, so an old time does not appear with it.
  if (label) label->text = BuffTimeLabel(leftTime);
  if (obj) obj->SetActive(true);
}

void TopBar::OnDisable() { Unsubscribe(); }

// Setup also calls this before its first subscription, when there is nothing to remove yet.
void TopBar::Unsubscribe() {
  // The stage manager may already be gone when the scene is torn down.
  if (StageHub* hub = StageHub::Current()) {
    hub->GoldChanged.RemoveOwner(this);
    hub->SoulStoneChanged.RemoveOwner(this);
    hub->MagiciteChanged.RemoveOwner(this);
  }
  if (PlayerBuffManager* buffs = PlayerBuffManager::Ins()) {
    buffs->GameSpeedBuffAdded.RemoveOwner(this);
    buffs->AutoSkillBuffAdded.RemoveOwner(this);
    buffs->GainGoldBuffAdded.RemoveOwner(this);
  }
}
