/*
 * Fills one power-up offer and sells it. SetBar draws the upgrade, its next level and its price,
 * then hands the price to SetPurchaseBtn, which greys the button or arms it with a handler holding
 * that type, currency and cost. A tap runs Purchase, which tests the balance again, raises the
 * slot's record, charges the currency, tells the matching battle slots, closes the dialog and
 * saves. The balance is always read from the live player record, so the bar keeps no copy of it.
 */
#include "screens/powerup/PowerUpBar.h"

#include "battle/Slot.h"
#include "battle/StageManager.h"
#include "data/csv/EnumName.h"
#include "data/localisation/LanguageManager.h"
#include "data/records/PlayerData.h"
#include "data/records/SlotData.h"
#include "data/records/StageHub.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "foundation/format/ExtensionMethods.h"
#include "foundation/text/TextForm.h"
#include "screens/powerup/DialogSlotPowerUp.h"
#include "shell/sound/SoundManager.h"

namespace {

PlayerData* LivePlayer() {
  StageHub* hub = StageHub::Current();
  return hub ? hub->LivePlayerData() : nullptr;
}

// The count of upgrades of this type already taken. A type without a case gives 0, which SetBar
// shows as level 1.
int32_t Counter(const AttackData& atk, AtkUpgradeType type) {
  switch (type) {
    case AtkUpgradeType::Front: return atk.Front;
    case AtkUpgradeType::Diagonal: return atk.Diagonal;
    case AtkUpgradeType::Piercing: return atk.Piercing;
    case AtkUpgradeType::Multi: return atk.Multi;
    case AtkUpgradeType::Boom: return atk.Boom;
    case AtkUpgradeType::Bounce: return atk.Bounce;
    case AtkUpgradeType::AtkUp: return atk.AtkUp;
    case AtkUpgradeType::Size: return atk.Size;
    case AtkUpgradeType::Push: return atk.Push;
  }
  return 0;
}

}  // namespace

// The limit is inclusive: a balance of 50 covers a cost of 50. Without a live player the answer is
// false, so the button stays grey.
bool PowerUpBar::Affordable(CostType costType, double cost) {
  const PlayerData* player = LivePlayer();
  if (!player) return false;
  switch (costType) {
    case CostType::Gold: return cost <= player->Gold;
    case CostType::Magicite: return cost <= player->Magicite;
    case CostType::SoulStone: return cost <= player->SoulStone;
    default: return false;
  }
}

void PowerUpBar::SetBar(SlotData* slot, AtkUpgradeType type, CostType costType, double cost) {
  // The button gets its own copy of the material once, shared by its child graphics. The greyscale
  // set in SetPurchaseBtn then greys the whole button without touching others that use the source
  // material.
  if (PurchaseBtn && !mat) {
    if (auto* img = PurchaseBtn->GetComponent<engine::Image>()) {
      mat = img->material()->Clone();
      for (auto* graphic : PurchaseBtn->GetComponentsInChildren<engine::Graphic>(true)) graphic->set_material(mat);
    }
  }
  auto* lang = LanguageManager::Ins();
  if (PurchaseBtnText) PurchaseBtnText->text = lang->SetString("Upgrade");
  data = slot;
  const std::string typeName = EnumToString(type);
  auto* atlas = engine::SpriteAtlas::Get("Sprites/Icons");
  if (IconImg && atlas) IconImg->sprite = atlas->GetSprite(typeName);
  // The name carries the level the purchase leads to: a counter of 2 shows 3. Without a slot it
  // shows 1.
  if (Name)
    Name->text = CompositeFormat(lang->SetString("name_slot_power_up_" + typeName),
                                 {slot ? Counter(slot->AtkData, type) + 1 : 1});
  if (Desc) Desc->text = lang->SetString("desc_slot_power_up_" + typeName);
  if (CostIcon && atlas) CostIcon->sprite = atlas->GetSprite(EnumToString(costType));
  SetPurchaseBtn(type, costType, cost);
}

void PowerUpBar::SetPurchaseBtn(AtkUpgradeType type, CostType costType, double cost) {
  if (CostText) CostText->text = ExtensionMethods::ToCurrencyString(cost);
  if (!PurchaseBtn) return;
  const bool affordable = Affordable(costType, cost);
  PurchaseBtn->set_enabled(affordable);
  if (mat) mat->SetFloat("_GreyscaleBlend", affordable ? 0.0f : 1.0f);
  // The button may be set many times while the dialog is open. Dropping the old handler keeps one
  // purchase per tap, at the latest price.
  PurchaseBtn->onClick.RemoveAll();
  if (affordable) PurchaseBtn->onClick.Add([self = engine::Ref<PowerUpBar>(this), type, costType, cost] {
    if (self) self->Purchase(type, costType, cost);
  });
}

void PowerUpBar::Purchase(AtkUpgradeType type, CostType costType, double cost) {
  if (auto* sound = SoundManager::Ins()) sound->PlaySFX("se_button_2");
  StageHub* hub = StageHub::Current();
  // The balance may have fallen since the button was set (the battle pays while the bars wait):
  // refuse before the upgrade, so nothing is given unpaid.
  if (!data || !hub || !Affordable(costType, cost)) {
    // The refusal also refreshes the bars, so offers that are no longer affordable turn grey.
    if (DialogSlotPowerUp::_Dialog) DialogSlotPowerUp::_Dialog->SetPurchaseBtns();
    return;
  }
  // The upgrade and the charge both come before the save at the end, so the saved record holds the
  // two together.
  data->PowerUp(data->Power, type);
  switch (costType) {
    case CostType::SoulStone: hub->ChangeSoulStone(-cost); break;
    case CostType::Magicite: hub->ChangeMagicite(-cost); break;
    case CostType::Gold: hub->ChangeGold(-cost); break;
    default: break;
  }
  // data is the player's record, while the stage holds its own slot objects, so the two are paired
  // by No.
  if (StageManager* stage = StageManager::Ins())
    for (auto& slot : stage->Slots)
      if (slot && slot->No == data->No) slot->AfterPowerUp();
  if (DialogSlotPowerUp::_Dialog) DialogSlotPowerUp::_Dialog->CloseDialog(true);
  if (PlayerData* player = LivePlayer()) player->Save();
}
