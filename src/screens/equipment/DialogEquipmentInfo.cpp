/*
 * Shows one equipment record beside its table row and carries out equip, fusion and enchant on the
 * live equipment record. OpenDialog stores the record and the row that the Set methods read, so it
 * has to run before them. Each action changes the record, redraws the icon here and the list
 * behind it, and has SEManager apply the effects again. The live record is looked up at each use
 * instead of being kept.
 */
#include "screens/equipment/DialogEquipmentInfo.h"

#include <cmath>

#include "combat/status/SEManager.h"
#include "data/constants/ConstantData.h"
#include "data/localisation/LanguageManager.h"
#include "data/records/EquipmentSaveData.h"
#include "data/records/StageHub.h"
#include "data/tables/CsvData.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/format/ExtensionMethods.h"
#include "foundation/text/TextForm.h"
#include "screens/dialog/DialogManager.h"
#include "screens/equipment/DialogEquipment.h"
#include "screens/equipment/EquipmentIcon.h"

namespace {

// Null while there is no current stage hub, so callers check the result before they use it.
EquipmentSaveData* LiveEquipment() {
  StageHub* hub = StageHub::Current();
  return hub ? hub->LiveEquipmentData() : nullptr;
}

// Rounds to tenths before formatting: 12.34 becomes 123.4, then 123, then 12.3. In the default
// rounding mode an exact half goes to the even neighbour, so 0.25 gives 0.2.
std::string OneDecimal(double v) { return NumberText::Double(std::nearbyint(v * 10) / 10); }

// The effect now and at the next enchant level; an item not drawn yet shows levels 1 and 2.
void EffectLines(const std::string& effectId, const std::string& descKey, int lv, const engine::Ref<engine::Text>& desc1,
                 const engine::Ref<engine::Text>& desc2) {
  const SEChart& effect = CsvData::Ins()->SEChart.Get(effectId);
  auto* lang = LanguageManager::Ins();
  if (desc1) desc1->text = lang->SetString(descKey);
  if (desc2)
    desc2->text = CompositeFormat(lang->SetString("se_inc_desc_p"),
                                  {OneDecimal(effect.GetValue(lv)), OneDecimal(effect.GetValue(lv + 1))});
}

}  // namespace

double DialogEquipmentInfo::EnchantCost(const EquipmentChart& row, int enchantLv) {
  return ConstantData::CalcValue(row.EnchantCost, row.CostIncRate, enchantLv);
}

void DialogEquipmentInfo::OpenDialog(EquipmentData* record) {
  data = record;
  chart = data ? &CsvData::Ins()->EquipmentChart.Get(data->Id) : nullptr;
  if (!data || !chart) {
    engine::Debug::LogError("DialogEquipmentInfo: no item to show");
    Show(true, false);
    return;
  }
  auto* lang = LanguageManager::Ins();
  if (NameText) NameText->text = lang->SetString(chart->Name);
  // No action is passed, so a tap on this icon does not open the dialog again.
  if (EquipmentIcon) EquipmentIcon->Setup(data, nullptr);
  if (EeLabelText) EeLabelText->text = lang->SetString("EquipEffect");
  if (CeLabelText) CeLabelText->text = lang->SetString("CollectionEffect");
  if (EquipBtnText) EquipBtnText->text = lang->SetString("Equip");
  if (FusionBtnText) FusionBtnText->text = lang->SetString("Fusion");
  if (EnchantBtnText) EnchantBtnText->text = lang->SetString("Enchant");
  if (FusionDescText) FusionDescText->text = lang->SetString("FusionDesc");
  SetEquipEffect();
  SetCollectionEffect();
  SetFusionBtn();
  SetEquipBtn();
  SetEnchantBtn();
  Show(true, false);
}

void DialogEquipmentInfo::SetEquipEffect() {
  if (data && chart) EffectLines(chart->EquipEffect, chart->EquipEffectDesc, data->EnchantLv, EeDesc1, EeDesc2);
}

void DialogEquipmentInfo::SetCollectionEffect() {
  if (data && chart)
    EffectLines(chart->CollectionEffect, chart->CollectionEffectDesc, data->EnchantLv, CeDesc1, CeDesc2);
}

void DialogEquipmentInfo::SetFusionBtn() {
  if (!FusionBtn || !data || !chart) return;
  // Grade 5 at level 1 is never offered for fusion, however many copies are held. Another item
  // needs to be open and have at least 5 copies: 4 hide the button, 5 show it.
  const bool topTier = chart->Grade == 5 && chart->Level == 1;
  const bool shown = data->isOpen && !topTier && data->Count >= 5;
  FusionBtn->gameObject()->SetActive(shown);
  // Cleared even when the button is hidden, so no handler from an item shown earlier stays on it.
  FusionBtn->onClick.RemoveAll();
  if (shown)
    FusionBtn->onClick.Add([self = engine::Ref<DialogEquipmentInfo>(this)] {
      if (self) self->OnFusion();
    });
}

void DialogEquipmentInfo::SetEquipBtn() {
  if (!EquipBtn || !data) return;
  const bool shown = data->isOpen && !data->isEquip;
  EquipBtn->gameObject()->SetActive(shown);
  EquipBtn->onClick.RemoveAll();
  if (shown)
    EquipBtn->onClick.Add([self = engine::Ref<DialogEquipmentInfo>(this)] {
      if (self) self->OnEquip();
    });
}

void DialogEquipmentInfo::SetEnchantBtn() {
  if (!EnchantBtn || !data || !chart) return;
  if (!data->isOpen) {
    EnchantBtn->gameObject()->SetActive(false);
    return;
  }
  EnchantBtn->gameObject()->SetActive(true);
  // The balance is redrawn here too, so after a payment one call to SetEnchantBtn updates both the
  // stones held and the price.
  SetEnchantStoneText();
  const EquipmentSaveData* equipment = LiveEquipment();
  const double cost = EnchantCost(*chart, data->EnchantLv);
  if (EnchantCostText) EnchantCostText->text = ExtensionMethods::ToCurrencyString(cost);
  EnchantBtn->onClick.RemoveAll();
  // The button stays visible either way and only its handler differs. At a price of 100, 100
  // stones are enough, while 99 lead to the caution bar. The choice holds for this price and
  // balance, so it has to be made again after either changes.
  if (equipment && cost <= equipment->EnchantStone)
    EnchantBtn->onClick.Add([self = engine::Ref<DialogEquipmentInfo>(this)] {
      if (self) self->OnEnchant();
    });
  else
    EnchantBtn->onClick.Add([] { DialogManager::Ins()->OpenCautionBar("not_enough_enchantstone"); });
}

void DialogEquipmentInfo::SetEnchantStoneText() {
  const EquipmentSaveData* equipment = LiveEquipment();
  if (EnchantStoneText && equipment) EnchantStoneText->text = ExtensionMethods::ToCurrencyString(equipment->EnchantStone);
}

void DialogEquipmentInfo::Refresh() {
  // Setting the icon up again makes it read the changed count, lock, equipped mark and enchant
  // level from the record.
  if (EquipmentIcon) EquipmentIcon->Setup(data, nullptr);
}

void DialogEquipmentInfo::OnEnchant() {
  EquipmentSaveData* equipment = LiveEquipment();
  if (!equipment || !data || !chart) return;
  // The price of the level the item has now, against the stones held now.
  const double cost = EnchantCost(*chart, data->EnchantLv);
  // The balance may have changed since the button was wired. A shortfall ends here before anything
  // is paid, and the button is wired again to match.
  if (cost > equipment->EnchantStone) {
    DialogManager::Ins()->OpenCautionBar("not_enough_enchantstone");
    SetEnchantBtn();
    return;
  }
  // The price goes in as a negative amount. It was worked out before the level rises, so the item
  // pays for the level it is leaving.
  equipment->GetEnchantStone(-cost);
  equipment->EnchantLvUp(data);
  Refresh();
  SetEquipEffect();
  SetCollectionEffect();
  if (DialogEquipment::_Dialog) DialogEquipment::_Dialog->SetEquipmentIcons(data->Type);
  if (SEManager* se = SEManager::Ins()) se->Apply();
  // Comes after the payment and the level-up, so the button shows the new level's price and gets
  // the handler that fits the stones left. With 150 stones and a price of 100, 50 remain, and a
  // next price above 50 brings the caution bar.
  SetEnchantBtn();
}

void DialogEquipmentInfo::OnEquip() {
  EquipmentSaveData* equipment = LiveEquipment();
  if (!equipment || !data) return;
  equipment->Equip(data);
  Refresh();
  if (DialogEquipment::_Dialog) DialogEquipment::_Dialog->SetEquipmentIcons(data->Type);
  if (SEManager* se = SEManager::Ins()) se->Apply();
  // Hidden directly, without another look at isEquip; the next OpenDialog decides again from the
  // record.
  if (EquipBtn) EquipBtn->gameObject()->SetActive(false);
}

void DialogEquipmentInfo::OnFusion() {
  EquipmentSaveData* equipment = LiveEquipment();
  if (!equipment || !data) return;
  equipment->Fusion(data);
  Refresh();
  if (DialogEquipment::_Dialog) DialogEquipment::_Dialog->SetEquipmentIcons(data->Type);
  if (SEManager* se = SEManager::Ins()) se->Apply();
  // Hidden after one fusion, whatever count is left. SetFusionBtn counts the copies again when the
  // dialog is next opened.
  if (FusionBtn) FusionBtn->gameObject()->SetActive(false);
}
