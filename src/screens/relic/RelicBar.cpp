/*
 * Shows one relic or castle item and carries out its purchase or level-up. SetBar binds the record
 * and its table row, SetInfo writes the texts and ends in SetBtn, which picks the buying or the
 * levelling form and has SetAffordable wire the tap. A successful tap changes the record,
 * reapplies the status effects, refreshes the rows of the open dialogs and then saves. That
 * refresh wires the buttons again for the new balance.
 */
#include "screens/relic/RelicBar.h"

#include <cmath>

#include "combat/status/SEData.h"
#include "combat/status/SEManager.h"
#include "data/csv/EnumName.h"
#include "data/localisation/LanguageManager.h"
#include "data/records/PlayerData.h"
#include "data/records/StageHub.h"
#include "data/tables/CsvData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "foundation/format/ExtensionMethods.h"
#include "foundation/text/TextForm.h"
#include "screens/bars/AutoLvUpBtn.h"
#include "screens/bars/TopBar.h"
#include "screens/relic/DialogCastle.h"
#include "screens/relic/DialogRelic.h"
#include "screens/relic/RelicIcon.h"
#include "shell/sound/SoundManager.h"

namespace {

constexpr const char* kAutoLvUpRelic = "10011";

PlayerData* LivePlayer() {
  StageHub* hub = StageHub::Current();
  return hub ? hub->LivePlayerData() : nullptr;
}

std::string Amount(double v) { return ExtensionMethods::ToCurrencyString(v); }
// One decimal, halves to even, as a plain number.
std::string OneDecimal(double v) { return NumberText::Double(std::nearbyint(v * 10) / 10); }
std::string Plain(double v) { return NumberText::Double(v); }

std::string Formatted(const char* key, std::initializer_list<FormatArg> args) {
  return CompositeFormat(LanguageManager::Ins()->SetString(key), args);
}

// The line with the top-level key and one value, or the key for now and next with two.
std::string Line(bool atTop, const char* topKey, const char* key, const std::string& v, const std::string& n) {
  // At the top level there is no next value to show, so n is dropped.
  return atTop ? Formatted(topKey, {v}) : Formatted(key, {v, n});
}

// Other cost types count as an empty balance; SetAffordable also rules them out by type, so even a
// price of 0 in such a type is not payable.
double Balance(const PlayerData& player, CostType type) {
  switch (type) {
    case CostType::Gold: return player.Gold;
    case CostType::Magicite: return player.Magicite;
    case CostType::SoulStone: return player.SoulStone;
    default: return 0;
  }
}

// Both kinds are refreshed because their prices come out of the same balances: a relic bought can
// put a castle item out of reach.
void RefreshOpenDialogs() {
  if (DialogRelic::_Dialog) DialogRelic::_Dialog->SetBars();
  if (DialogCastle::_Dialog) DialogCastle::_Dialog->SetBars();
}

}  // namespace

// EParam2 chooses the branch first; the effect type then decides the form for gold and time.
std::string RelicBar::EffectText(const SEChart& effect, double v, double n, bool atTop) {
  const std::string& key = effect.EParam2;
  if (key == "AutoLvUp") return {};
  if (key == "Gold") {
    if (effect.EffectType == SEEffectType::Ascension)
      return Line(atTop, "se_inc_desc_max", "se_inc_desc", Amount(v), Amount(n));
    if (effect.EffectType == SEEffectType::StatChange)
      return Line(atTop, "se_inc_desc_p_max", "se_inc_desc_p", Amount(v), Amount(n));
    return {};
  }
  if (key == "Time") {
    if (effect.EffectType == SEEffectType::OfflineReward)
      return Line(atTop, "se_inc_desc_t_max", "se_inc_desc_t", Plain(v), Plain(n));
    // Rounded, unlike the offline reward above: 2.25 becomes 22.5, goes to the even 22 and is
    // shown as 2.2.
    return Line(atTop, "se_inc_desc_p_max", "se_inc_desc_p", OneDecimal(v), OneDecimal(n));
  }
  if (key == "StartStage") return Line(atTop, "se_inc_desc_max", "se_inc_desc", OneDecimal(v), OneDecimal(n));
  return Line(atTop, "se_inc_desc_p_max", "se_inc_desc_p", OneDecimal(v), OneDecimal(n));
}

double RelicBar::LvUpCost(const RelicChart& row, int32_t lv) { return row.GetLvUpCost(lv); }

void RelicBar::SetBar(RelicData* record) {
  if (LvUpBtnImg && LvUpBtn) {
    // The button gets its own copy of the material, shared with its child graphics. One blend
    // value then greys the whole button without greying the other rows.
    lvUpBtnMat = LvUpBtnImg->material()->Clone();
    for (auto* graphic : LvUpBtn->GetComponentsInChildren<engine::Graphic>(true)) graphic->set_material(lvUpBtnMat);
  }
  data = record;
  chart = data ? &CsvData::Ins()->RelicChart.Get(data->Id) : nullptr;
  if (Name && chart) Name->text = LanguageManager::Ins()->SetString(chart->Name);
  SetInfo();
  SetBtn();
}

void RelicBar::SetInfo() {
  if (!data || !chart) return;
  if (RelicIcon) RelicIcon->SetIcon(*data);
  // The live effect of an owned item, else the item's effect at its level (0 while not bought).
  const SEManager* se = SEManager::Ins();
  const SEData* live = se ? se->FindLive(chart->Effect) : nullptr;
  // A copy, so SetValue and NextSetValue work on it and leave the live effect untouched.
  SEData effect = live ? *live : SEData(CsvData::Ins()->SEChart.Get(chart->Effect), data->Lv);
  const double v = effect.SetValue();
  const double n = effect.NextSetValue();
  if (Desc) Desc->text = LanguageManager::Ins()->SetString(chart->Desc);
  if (Desc2) Desc2->text = EffectText(*effect.Chart, v, n, data->Lv == chart->MaxLv);
  SetBtn();
}

void RelicBar::SetBtn() {
  if (!data || !chart || !LvUpBtn) return;
  auto* atlas = engine::SpriteAtlas::Get("Sprites/Icons");
  if (LvUpBtnImg) {
    if (chart->Type == RelicType::Castle) LvUpBtnImg->sprite = atlas->GetSprite("Btn_Brown");
    if (chart->Type == RelicType::Relic) LvUpBtnImg->sprite = atlas->GetSprite("Btn_Purple");
  }
  // SetBtn runs on every refresh. Without this, handlers would pile up and one tap would pay
  // several times.
  LvUpBtn->onClick.RemoveAll();
  auto* lang = LanguageManager::Ins();
  if (data->isOwn) {
    if (LvUpBtnText) LvUpBtnText->text = lang->SetString("LevelUp");
    if (CostIcon) CostIcon->sprite = atlas->GetSprite(EnumToString(chart->LvUpCostType));
    const double cost = LvUpCost(*chart, data->Lv);
    if (Cost) Cost->text = Amount(cost);
    SetAffordable(chart->LvUpCostType, cost, false);
    // Nothing is left to buy at the top level, so the button disappears.
    if (data->Lv >= chart->MaxLv) LvUpBtn->gameObject()->SetActive(false);
  } else {
    if (LvUpBtnText) LvUpBtnText->text = lang->SetString("Purchase");
    if (CostIcon) CostIcon->sprite = atlas->GetSprite(EnumToString(chart->PriceCostType));
    if (Cost) Cost->text = Amount(chart->Price);
    SetAffordable(chart->PriceCostType, chart->Price, true);
  }
}

void RelicBar::SetAffordable(CostType type, double cost, bool purchase) {
  // Leaves the button without a handler, since SetBtn has already removed the old ones.
  if (data->isMax) return;
  const PlayerData* player = LivePlayer();
  const bool payable = type == CostType::Gold || type == CostType::Magicite || type == CostType::SoulStone;
  // A balance equal to the cost is enough: 100 gold pays a cost of 100. Without a live player
  // nothing is affordable.
  const bool affordable = player && payable && cost <= Balance(*player, type);
  LvUpBtn->set_enabled(affordable);
  if (lvUpBtnMat) lvUpBtnMat->SetFloat("_GreyscaleBlend", affordable ? 0.0f : 1.0f);
  if (!affordable) return;
  // The handler holds a Ref and tests it, so a tap that arrives after the row is gone does
  // nothing.
  LvUpBtn->onClick.Add([self = engine::Ref<RelicBar>(this), purchase] {
    if (!self) return;
    if (purchase)
      self->OnPurchase();
    else
      self->OnLevelUp();
  });
}

void RelicBar::OnLevelUp() {
  if (auto* sound = SoundManager::Ins()) sound->PlaySFX("se_button_2");
  // A refused level-up ends here, with no refresh and no save.
  if (!data || !data->LevelUp()) return;
  // Comes before the refresh, because SetInfo reads its values from the live effects.
  if (SEManager* se = SEManager::Ins()) se->Apply();
  RefreshOpenDialogs();
  if (PlayerData* player = LivePlayer()) player->Save();
}

void RelicBar::OnPurchase() {
  if (auto* sound = SoundManager::Ins()) sound->PlaySFX("se_button_2");
  if (!data || !data->Puechase()) return;
  if (SEManager* se = SEManager::Ins()) se->Apply();
  // Buying this item turns on the top bar's button at once, if a bar is present.
  if (data->Id == kAutoLvUpRelic) {
    TopBar* bar = engine::FindObjectOfType<TopBar>();
    if (bar && bar->AutoLvUpBtn) bar->AutoLvUpBtn->SetBtn(true);
  }
  RefreshOpenDialogs();
  if (PlayerData* player = LivePlayer()) player->Save();
}
