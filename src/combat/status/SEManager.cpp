/*
 * Rebuilds the stat sheets from what the player owns and has deployed. Apply gathers one SEData
 * per granted effect into SeList, resets the sheets, then applies the list. Values are fixed while
 * collecting, but conditions are tested while applying, so an effect whose condition fails stays
 * in the list and changes nothing. The helpers at the top answer the conditions, from the deployed
 * heroes or from the whole roster.
 */
#include "combat/status/SEManager.h"

#include <optional>
#include <string_view>

#include "battle/HeroBase.h"
#include "battle/Slot.h"
#include "battle/StageManager.h"
#include "battle/buffs/PlayerBuffManager.h"
#include "battle/ports/StageScreens.h"
#include "battle/skills/BuffController.h"
#include "combat/status/SEWords.h"
#include "data/tables/CsvData.h"
#include "engine/log/Debug.h"

namespace {

using se_words::Compare;
using se_words::ReadColour;
using se_words::ReadWhole;

// Heroes without Data are left out here, which is why the callers read hero->Data without checking
// it.
std::vector<HeroBase*> DeployedHeroes() {
  std::vector<HeroBase*> heroes;
  for (const auto& ref : HeroBase::Heroes)
    if (HeroBase* hero = ref.Get(); hero && hero->Data) heroes.push_back(hero);
  return heroes;
}

// The view points into the list's own string, so the list must outlive it.
std::string_view First(const std::vector<std::string>& list) {
  return list.empty() ? std::string_view{} : std::string_view{list.front()};
}

// A colour that is missing or not one of the three stands for None.
Attr ColourOrNone(std::string_view text) { return ReadColour(text).value_or(Attr::None); }

// CParam1 picks the rule and gives the other parameters their meaning. An unknown rule fails, so
// its effect is not applied.
bool DeployCondition(const SEChart& c) {
  const auto heroes = DeployedHeroes();
  if (c.CParam1 == "Attr") {
    const Attr colour = ColourOrNone(First(c.CParam2));
    int count = 0;
    for (HeroBase* hero : heroes)
      if (hero->Stat.Attr == colour) ++count;
    return Compare(count, c.CParam3, c.CParam4);
  }
  if (c.CParam1 == "Grade") {
    const auto grade = ReadWhole(First(c.CParam2));
    // An unreadable grade fails the condition outright instead of counting against some default.
    if (!grade) return false;
    int count = 0;
    for (HeroBase* hero : heroes)
      if (hero->Data->Grade >= *grade) ++count;
    return Compare(count, c.CParam3, c.CParam4);
  }
  if (c.CParam1 == "AttrAll") {
    bool red = false, green = false, blue = false;
    for (HeroBase* hero : heroes) {
      red |= hero->Stat.Attr == Attr::Red;
      green |= hero->Stat.Attr == Attr::Green;
      blue |= hero->Stat.Attr == Attr::Blue;
    }
    // Needs one hero of each colour at least: two red, one green and one blue pass, five red do
    // not.
    return red && green && blue;
  }
  if (c.CParam1 == "GradeAvr") {
    // Empty slots pull the average down: three heroes of grade 5 give 15 / 5 = 3, not 5.
    float sum = 0;
    for (HeroBase* hero : heroes) sum += static_cast<float>(hero->Data->Grade);
    const float average = sum / 5.0f;  // always over the five slots, however many stand in them
    const auto limit = ReadWhole(First(c.CParam2));
    if (!limit) return false;
    // Both limits are inclusive, so an average of exactly 3 against a limit of 3 passes High as
    // well as Low.
    if (c.CParam3 == "High") return average >= static_cast<float>(*limit);
    if (c.CParam3 == "Low") return average <= static_cast<float>(*limit);
    return false;
  }
  if (c.CParam1 == "Slot") {
    // Counts matches over the listed slots and compares them with the length of the list. With
    // slots 1 and 3 listed, a fitting hero in each gives 2 of 2. An unreadable entry adds no match
    // but still counts in the length; an empty list passes.
    size_t n = 0;
    for (const std::string& entry : c.CParam2) {
      const auto slotNo = ReadWhole(entry);
      if (!slotNo) continue;
      for (HeroBase* hero : heroes) {
        if (hero->Data->SlotNo != *slotNo) continue;
        if (c.CParam3 == "Attr") {
          if (hero->Stat.Attr == ColourOrNone(c.CParam4)) ++n;
        } else if (c.CParam3 == "Grade") {
          const auto grade = ReadWhole(c.CParam5);
          if (grade && Compare(hero->Data->Grade, c.CParam4, *grade)) ++n;
        }
      }
    }
    return n >= c.CParam2.size();
  }
  return false;
}

// Looks at the roster rather than at the field, so deployment plays no part.
bool OwnCondition(const SEChart& c, const PlayerData& player) {
  if (c.CParam1 == "Attr") {
    // Every record of the roster counts, owned or not, at the grade it holds.
    const auto colour = ReadColour(First(c.CParam2));
    // An unreadable colour leaves the count at 0, which is still compared; an unreadable grade
    // below fails at once.
    int count = 0;
    if (colour)
      for (const auto& hero : player.Heroes)
        if (const auto* rows = CsvData::Ins()->HeroChart.Find(hero->Id))
          for (const HeroChart& row : *rows)
            if (row.Grade == hero->Grade && row.Attr == *colour) ++count;
    return Compare(count, c.CParam3, c.CParam4);
  }
  if (c.CParam1 == "Grade") {
    const auto grade = ReadWhole(First(c.CParam2));
    if (!grade) return false;
    int count = 0;
    for (const auto& hero : player.Heroes)
      if (hero->Grade >= *grade) ++count;
    return Compare(count, c.CParam3, c.CParam4);
  }
  return false;
}

}  // namespace

const SEChart* SEManager::FindChart(const std::string& id) {
  if (id.empty()) return nullptr;  // an empty cell grants no effect
  const SEChart* row = CsvData::Ins()->SEChart.Find(id);
  if (!row) engine::Debug::LogError("StatusEffectChart: no effect " + id);
  return row;
}

// Gives the first match when several sources grant the same effect. The pointer leads into SeList,
// so the next rebuild invalidates it.
const SEData* SEManager::FindLive(const std::string& id) const {
  for (const SEData& data : SeList)
    if (data.Chart->Id == id) return &data;
  return nullptr;
}

// The reset must come before applying, because effects add to the fields: without it a second
// rebuild would count each of them twice. With no stage the call returns before clearing, so the
// previous list survives.
void SEManager::Apply() {
  if (!StageManager::Ins()) return;
  SeList.clear();
  CollectEffects();
  InitAllStat();
  ApplyAllSe(SeList);
}

void SEManager::Add(const std::string& effectId, int lv) {
  if (const SEChart* row = FindChart(effectId)) {
    SEData data(*row, lv);
    // Computed now, since applying reads the stored Value. At level 0 the entry is still listed,
    // with value 0.
    data.SetValue();
    SeList.push_back(data);
  }
}

// Expects a stage, which Apply has checked. The order here, heroes, relics, castles, then
// equipment, is the order in which effects are later applied.
void SEManager::CollectEffects() {
  StageManager* stage = StageManager::Ins();
  CsvData* tables = CsvData::Ins();
  for (const auto& hero : stage->PlayerData.Heroes) {
    if (!hero->IsOwn) continue;
    const auto* rows = tables->HeroChart.Find(hero->Id);
    if (!rows) {
      engine::Debug::LogError("HeroChart: no hero " + hero->Id);
      continue;
    }
    // A hero has rows for several grades; the row of the grade held now counts, and that grade
    // also serves as the effect's level.
    for (const HeroChart& row : *rows)
      if (row.Grade == hero->Grade) Add(row.CollectionEffect, hero->Grade);
  }
  // Castles are looked up in the relic table too, so one loop serves both lists.
  for (const auto* list : {&stage->PlayerData.Relics, &stage->PlayerData.Castles})
    for (const auto& relic : *list) {
      if (!relic->isOwn) continue;
      if (const RelicChart* row = tables->RelicChart.Find(relic->Id))
        Add(row->Effect, relic->Lv);
      else
        engine::Debug::LogError("RelicChart: no relic " + relic->Id);
    }
  for (const auto& item : stage->EquipmentData.Datas) {
    if (!item->isOpen) continue;
    const EquipmentChart* row = tables->EquipmentChart.Find(item->Id);
    if (!row) {
      engine::Debug::LogError("EquipmentChart: no equipment " + item->Id);
      continue;
    }
    // The equip effect is looked up even when the item is not equipped, so a broken id shows.
    const SEChart* equip = FindChart(row->EquipEffect);
    // An opened item grants its collection effect; an equipped one grants the equip effect as
    // well, both at the enchant level.
    if (equip && item->isEquip) {
      SEData data(*equip, item->EnchantLv);
      data.SetValue();
      SeList.push_back(data);
    }
    Add(row->CollectionEffect, item->EnchantLv);
  }
}

void SEManager::InitAllStat() {
  StageManager* stage = StageManager::Ins();
  if (!stage) return;
  stage->PlayerStat.InitValues();
  if (StageScreens* screens = StageScreens::Current()) screens->RestoreGameSpeed();
  // The level comes from the slot the hero stands in, so the hero's slot number has to match one
  // of the player's slots for its sheet to be reset.
  for (HeroBase* hero : DeployedHeroes())
    for (const auto& slot : stage->PlayerData.Slots)
      if (hero->Data->SlotNo == slot->No) hero->Stat.InitData(hero->Data, slot->Lv);
}

void SEManager::ApplyAllSe(const std::vector<SEData>& list) {
  StageManager* stage = StageManager::Ins();
  if (!stage) return;
  for (const SEData& data : list) ApplySE(data);
  // Comes after the whole list, so the buffs are recomputed on finished modifiers rather than
  // halfway through.
  for (HeroBase* hero : DeployedHeroes())
    if (hero->BuffCon) hero->BuffCon->CalcStat();
  if (auto* buffs = PlayerBuffManager::Ins()) buffs->RunAllBuffs();
  for (const auto& slot : stage->Slots)
    if (slot) slot->SetLvUpCost();
}

bool SEManager::CheckSECon(const SEChart& chart) const {
  switch (chart.ConType) {
    case SEConType::None:
      return true;
    case SEConType::DeployHero:
      return DeployCondition(chart);
    case SEConType::OwnHero:
      if (StageManager* stage = StageManager::Ins()) return OwnCondition(chart, stage->PlayerData);
      return false;
  }
  return false;
}

// The condition is tested once for the effect as a whole; for hero effects SelectHeroes then
// narrows down which deployed heroes receive it.
void SEManager::ApplySE(const SEData& data) {
  if (!CheckSECon(*data.Chart)) return;
  switch (data.Chart->TargetType) {
    case SETargetType::Hero:
      for (HeroBase* hero : se_words::SelectHeroes(*data.Chart, DeployedHeroes())) ApplyHeroTargetSE(*hero, data);
      break;
    case SETargetType::Enemy:
      ApplyEnemyTargetSE(data);
      break;
    case SETargetType::Player:
      ApplyPlayerTargetSE(data);
      break;
    case SETargetType::Minion:
      ApplyMinionTargetSE(data);
      break;
    case SETargetType::None:
      break;
  }
}
