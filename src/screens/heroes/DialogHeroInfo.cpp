/*
 * Shows one hero's figures and carries out summon, enchant, upgrade and the step into deployment.
 * OpenDialog clones the button materials, then SetHeroInfo looks up the table row for the hero's
 * grade and fills the texts and buttons from it. Each action checks the live player record again,
 * changes the hero through that record, and then redraws this dialog. Upgrade and enchant also
 * refresh the hero dialog behind it and, for a hero in a wall slot, the running stage.
 */
#include "screens/heroes/DialogHeroInfo.h"

#include <cmath>
#include <vector>

#include "battle/HeroBase.h"
#include "battle/HeroStat.h"
#include "battle/Slot.h"
#include "battle/StageManager.h"
#include "combat/status/SEData.h"
#include "combat/status/SEManager.h"
#include "data/constants/ConstantData.h"
#include "data/csv/EnumName.h"
#include "data/localisation/LanguageManager.h"
#include "data/records/PlayerData.h"
#include "data/records/StageHub.h"
#include "data/tables/CsvData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "foundation/format/ExtensionMethods.h"
#include "foundation/text/TextForm.h"
#include "screens/heroes/DialogHero.h"
#include "screens/heroes/HeroIcon.h"
#include "shell/sound/SoundManager.h"

namespace {

// From this grade on the upgrade button is hidden and the collection effect is worded without a
// next value.
constexpr int kTopGrade = 5;

PlayerData* LivePlayer() {
  StageHub* hub = StageHub::Current();
  return hub ? hub->LivePlayerData() : nullptr;
}

void PlayButton() {
  if (auto* sound = SoundManager::Ins()) sound->PlaySFX("se_button_2");
}

// Runs after a summon or an upgrade, which change the owned heroes or their grade; an enchant does
// not call it.
void Rebuild() {
  if (SEManager* se = SEManager::Ins()) se->Apply();
}

std::string Text(const std::string& key) { return LanguageManager::Ins()->SetString(key); }
std::string Amount(double v) { return ExtensionMethods::ToCurrencyString(v); }
std::string Plain(double v) { return NumberText::Double(v); }
// One decimal, halves to even, as a plain number.
std::string OneDecimal(double v) { return NumberText::Double(std::nearbyint(v * 10) / 10); }

// A currency other than these three counts as a balance of 0, so a price of 0 would still look
// payable. SetButtons therefore tests the currency of a summon separately.
double Balance(const PlayerData& player, CostType type) {
  switch (type) {
    case CostType::Gold: return player.Gold;
    case CostType::Magicite: return player.Magicite;
    case CostType::SoulStone: return player.SoulStone;
    default: return 0;
  }
}

// The clone keeps the greying of one button away from everything else that uses the same material.
// The result is null without a button or an image, and SetPriced then skips the greying.
std::shared_ptr<engine::Material> OwnMaterial(engine::Button* btn) {
  if (!btn) return nullptr;
  auto* img = btn->GetComponent<engine::Image>();
  if (!img) return nullptr;
  auto mat = img->material()->Clone();
  // Captions and icons grey out with their button.
  for (auto* graphic : btn->GetComponentsInChildren<engine::Graphic>(true)) graphic->set_material(mat);
  return mat;
}

void SetShown(engine::Button* btn, bool shown) {
  if (btn) btn->gameObject()->SetActive(shown);
}

// Normal with the listener when affordable; grey and without a listener otherwise.
void SetPriced(engine::Button* btn, const std::shared_ptr<engine::Material>& mat, bool affordable,
               std::function<void()> listener) {
  if (!btn) return;
  // SetButtons runs again after each action, so the old listener has to go or one tap would act
  // several times.
  btn->onClick.RemoveAll();
  if (mat) mat->SetFloat("_GreyscaleBlend", affordable ? 0.0f : 1.0f);
  if (affordable) btn->onClick.Add(std::move(listener));
}

}  // namespace

// Below the top grade the text receives value, next value, grade and next grade, so grade 3 passes
// v, n, 3 and 4. At grade 5 the top text receives only v and 5, and n is ignored.
std::string DialogHeroInfo::CEText(const SEChart& effect, int grade, double v, double n) {
  const bool top = grade >= kTopGrade;
  auto line = [&](const char* topKey, const char* key, const std::string& value, const std::string& next) {
    if (top) return CompositeFormat(Text(topKey), {value, grade});
    return CompositeFormat(Text(key), {value, next, grade, grade + 1});
  };
  if (effect.EParam2 == "Gold") {
    if (effect.EffectType == SEEffectType::Ascension)
      return line("se_inc_desc_max_hero", "se_inc_desc_hero", Amount(v), Amount(n));
    if (effect.EffectType == SEEffectType::StatChange)
      return line("se_inc_desc_p_max_hero", "se_inc_desc_p_hero", Amount(v), Amount(n));
    // A gold effect of another type has no wording here and yields an empty line.
    return {};
  }
  if (effect.EParam2 == "Time" && effect.EffectType == SEEffectType::OfflineReward)
    return line("se_inc_desc_t_max_hero", "se_inc_desc_t_hero", Plain(v), Plain(n));
  // The remaining effects are rounded to one decimal: 12.34 becomes 123.4, rounds to 123 and is
  // shown as 12.3.
  return line("se_inc_desc_p_max_hero", "se_inc_desc_p_hero", OneDecimal(v), OneDecimal(n));
}

void DialogHeroInfo::OpenDialog(HeroData* hero) {
  // The clones must exist before SetHeroInfo, because SetButtons greys the buttons through them.
  purchaseBtnMat = OwnMaterial(PurchaseBtn.Get());
  enchantBtnMat = OwnMaterial(EnchantBtn.Get());
  upgradeBtnMat = OwnMaterial(UpgradeBtn.Get());
  data = hero;
  chart = hero ? HeroStat::FindChart(hero->Id, hero->Grade) : nullptr;
  if (HeroIcon) HeroIcon->Setup(hero, nullptr);
  SetHeroInfo(hero);
  Show(true, false);
  _Dialog = this;
}

void DialogHeroInfo::SetHeroInfo(HeroData* hero) {
  if (!hero) return;
  // Looked up on each call because an upgrade moves the hero to another grade and so to another
  // row. If no row is found, the texts and buttons keep their last state.
  chart = HeroStat::FindChart(hero->Id, hero->Grade);
  if (!chart) return;
  const HeroChart& row = *chart;
  SetHero(row);
  SetStat(row);
  SetSkill(row.Skill);
  SetCE(row.CollectionEffect, row);
  SetButtons(hero, row);
}

void DialogHeroInfo::SetHero(const HeroChart& row) {
  if (HeroName) HeroName->text = Text(row.StrName);
}

void DialogHeroInfo::SetStat(const HeroChart& row) {
  if (AtkTitle) AtkTitle->text = Text("Atk");
  // Attack includes the enchant level, while speed below is the plain table value.
  if (Atk && data) Atk->text = Amount(ConstantData::GetHeroAtkEnchant(row.Atk, data->EnchantLv));
  if (SpdTitle) SpdTitle->text = Text("Spd");
  if (Spd) Spd->text = NumberText::Float(row.Spd);
  if (AttrTitle) AttrTitle->text = Text("Attr");
  if (AttrIcon) AttrIcon->sprite = engine::SpriteAtlas::Get("Sprites/Icons")->GetSprite(EnumToString(row.Attr));
}

void DialogHeroInfo::SetSkill(const std::string& skillId) {
  if (SkillName) SkillName->text = Text("Skill");
  const SkillChart* skill = nullptr;
  // One skill id can have a row for each grade. The row matching the hero's grade is used, the
  // last one if several match, and without a match the description is emptied.
  if (const auto* rows = CsvData::Ins()->SkillChart.Find(skillId))
    for (const auto& r : *rows)
      if (data && r.Grade == data->Grade) skill = &r;
  if (SkillDesc) SkillDesc->text = skill ? CompositeFormat(Text(skill->Desc), {skill->CoolTime}) : std::string();
}

void DialogHeroInfo::SetCE(const std::string& seId, const HeroChart& row) {
  if (CEName) CEName->text = Text("CollectionEffect");
  if (CEDesc) CEDesc->text = Text(row.CEDesc);
  if (!CEDesc2) return;
  // An owned hero's live effect (the last of its id), else the effect at the row's grade.
  const SEData* live = nullptr;
  if (const SEManager* se = SEManager::Ins())
    for (const SEData& d : se->SeList)
      if (d.Chart && d.Chart->Id == seId) live = &d;
  const SEChart* effectRow = live ? live->Chart : CsvData::Ins()->SEChart.Find(seId);
  if (!effectRow) {
    CEDesc2->text.clear();
    return;
  }
  // The values are worked out on a local copy, which leaves the manager's entry as it is. An
  // effect that is not live is built from its table row and the grade of the hero row.
  SEData effect = live ? *live : SEData(*effectRow, row.Grade);
  const double v = effect.SetValue();
  const double n = effect.NextSetValue();
  CEDesc2->text = CEText(*effectRow, data ? data->Grade : row.Grade, v, n);
}

void DialogHeroInfo::SetButtons(HeroData* hero, const HeroChart& row) {
  const PlayerData* player = LivePlayer();
  if (!hero || !player) return;
  engine::Ref<DialogHeroInfo> self = this;
  // A hero not yet owned can only be summoned, so enchant and upgrade are hidden and the rest of
  // the method is skipped.
  if (!hero->IsOwn) {
    SetShown(PurchaseBtn.Get(), true);
    SetShown(EnchantBtn.Get(), false);
    SetShown(UpgradeBtn.Get(), false);
    if (PurchaseBtnText) PurchaseBtnText->text = Text("Summon");
    if (PurchaseCostIcon)
      PurchaseCostIcon->sprite = engine::SpriteAtlas::Get("Sprites/Icons")->GetSprite(EnumToString(row.CostType));
    if (PurchaseCost) PurchaseCost->text = Amount(row.Cost);
    const bool priced = row.CostType == CostType::Gold || row.CostType == CostType::Magicite ||
                        row.CostType == CostType::SoulStone;
    // The currency test comes first so that a free hero with an unsupported currency does not
    // become purchasable through the balance of 0.
    SetPriced(PurchaseBtn.Get(), purchaseBtnMat, priced && row.Cost <= Balance(*player, row.CostType), [self] {
      if (self) self->Summon();
    });
    return;
  }
  SetShown(PurchaseBtn.Get(), false);
  if (hero->SlotNo < 0 && DeployBtn) {
    SetShown(DeployBtn.Get(), true);
    if (DeployBtnText) DeployBtnText->text = Text("Deploy");
    DeployBtn->onClick.RemoveAll();
    DeployBtn->onClick.Add([self] {
      PlayButton();
      if (self) self->SetDeploy();
    });
  }

  SetShown(EnchantBtn.Get(), true);
  if (EnchantBtnText) EnchantBtnText->text = Text("Enchant");
  // The price follows the current enchant level, so it has to be read again after each enchant.
  const double e = ConstantData::GetHeroEnchantCost(hero->EnchantLv);
  if (EnchantCost) EnchantCost->text = Amount(e);
  SetPriced(EnchantBtn.Get(), enchantBtnMat, e <= player->Magicite, [self] {
    if (self) self->Enchant();
  });

  // A grade 4 hero can still be upgraded to 5; at grade 5 the button disappears.
  if (hero->Grade > kTopGrade - 1) {
    SetShown(UpgradeBtn.Get(), false);
    return;
  }
  SetShown(UpgradeBtn.Get(), true);
  if (UpgradeBtnText) UpgradeBtnText->text = Text("Upgrade");
  const double u = ConstantData::GetHeroUpgradeCost(hero->Grade);
  if (UpgradeCost) UpgradeCost->text = Amount(u);
  // The listener carries the price on display, and Upgrade tests the balance against that same
  // number.
  SetPriced(UpgradeBtn.Get(), upgradeBtnMat, u <= player->SoulStone, [self, u] {
    if (self) self->Upgrade(u);
  });
}

// The portraits and cells are built again from the record. If the hero dialog is not open there is
// nothing to do.
void DialogHeroInfo::RebuildLists() {
  if (DialogHero* list = DialogHero::_DialogHero.Get()) {
    list->SetHeroes();
    list->SetDeploySlots();
  }
}

void DialogHeroInfo::Summon() {
  PlayButton();
  PlayerData* player = LivePlayer();
  if (!player || !data || !chart) return;
  // The record re-checks the balance as it pays.
  if (!player->SummonHero(data, *chart)) {
    // The summon was refused, so the buttons are set again to match the present balance.
    SetButtons(data, *chart);
    return;
  }
  if (HeroIcon) HeroIcon->Setup(data, nullptr);
  SetButtons(data, *chart);
  if (DialogHero* list = DialogHero::_DialogHero.Get()) list->SetHeroes();
  Rebuild();
}

void DialogHeroInfo::Upgrade(double cost) {
  PlayButton();
  StageHub* hub = StageHub::Current();
  PlayerData* player = LivePlayer();
  if (!hub || !player || !data) return;
  // The balance may have fallen since the button was set: the price shown must still be covered
  // when it is paid, and the record checks its own price again.
  if (player->SoulStone < cost || !player->UpgradeHero(data)) {
    SetHeroInfo(data);
    return;
  }
  // Payment follows a successful UpgradeHero, so a refused upgrade costs nothing.
  hub->ChangeSoulStone(-cost);
  if (HeroIcon) HeroIcon->Setup(data, nullptr);
  RebuildLists();
  // A hero standing in a slot is deployed again into that same slot, so the stage receives the
  // upgraded record.
  if (data->SlotNo > 0)
    if (StageManager* stage = StageManager::Ins()) stage->DeployHero(data, data->SlotNo);
  // Fetches the row of the new grade and with it the new texts and the next price.
  SetHeroInfo(data);
  Rebuild();
}

void DialogHeroInfo::Enchant() {
  StageHub* hub = StageHub::Current();
  PlayerData* player = LivePlayer();
  if (!hub || !player || !data || !data->IsOwn) return;
  // The price is taken before EnchantHero changes the level; read afterwards, it would be that of
  // the next enchant.
  const double e = ConstantData::GetHeroEnchantCost(data->EnchantLv);
  // Checked before the sound, so a held button falls silent once the magicite runs out.
  if (player->Magicite < e) return;
  PlayButton();
  if (!player->EnchantHero(data)) return;
  hub->ChangeMagicite(-e);
  if (HeroIcon) HeroIcon->Setup(data, nullptr);
  RebuildLists();
  if (data->SlotNo > 0) {
    if (StageManager* stage = StageManager::Ins()) {
      // Wall slots count from 1 and the stage's list from 0, so SlotNo 3 is index 2.
      const size_t index = static_cast<size_t>(data->SlotNo - 1);
      if (index < stage->Slots.size() && stage->Slots[index]) stage->Slots[index]->SetEnchantLabel(data);
    }
    // Walks a copy of the list, so a hero added or removed during the loop cannot invalidate it.
    // Heroes are matched by record pointer, not by id.
    for (const auto& ref : std::vector(HeroBase::Heroes))
      if (HeroBase* hero = ref.Get(); hero && hero->Data == data) hero->Stat.ChangeEnchantLv(data->EnchantLv);
  }
  SetHeroInfo(data);
}

void DialogHeroInfo::SetDeploy() {
  // The hero is handed to the list before this dialog closes. Without an open hero dialog, this
  // one just closes.
  if (DialogHero* list = DialogHero::_DialogHero.Get()) list->SetDeployState(data);
  CloseDialog(false);
}

void DialogHeroInfo::OnDisable() {
  // Clears only its own registration, so a dialog opened later stays reachable for the held
  // enchant button.
  if (_Dialog.Get() == this) _Dialog.Reset();
}
