/*
 * Turns a hero record, a level and a set of modifiers into the final combat numbers. InitData
 * picks the table row and sets the modifiers to neutral. After a change to a modifier or a level,
 * CalcStat starts again from the row, so repeated calls do not compound. With a record set, it
 * ends by sending the attack to the slot the record names.
 */
#include "battle/HeroStat.h"

#include "battle/Slot.h"
#include "battle/StageManager.h"
#include "data/constants/ConstantData.h"
#include "data/records/PlayerRecords.h"
#include "data/tables/CsvData.h"
#include "engine/log/Debug.h"

const HeroChart* HeroStat::FindChart(const std::string& id, int32_t grade) {
  const auto* rows = CsvData::Ins()->HeroChart.Find(id);
  const HeroChart* found = nullptr;
  if (rows)
    for (const auto& row : *rows)
      if (row.Grade == grade) found = &row;
  if (!found) engine::Debug::LogError("HeroChart: no row for hero " + id + " at grade " + std::to_string(grade));
  return found;
}

const HeroChart& HeroStat::Row() const {
  // A hero without a row has the stats of an empty one.
  static const HeroChart kNoRow;
  return chart ? *chart : kNoRow;
}

void HeroStat::InitData(HeroData* record, int32_t level) {
  data = record;
  chart = record ? FindChart(record->Id, record->Grade) : nullptr;
  const HeroChart& row = Row();
  Atk = row.Atk;
  Attr = row.Attr;
  Spd = row.Spd;
  PenCount = row.PenCount;
  AtkInc = AtkDec = AtkDecRate = AtkDecRateE = 0;
  // The rate terms are neutral at 100, because CalcStat divides them by 100 to get a factor; 0
  // would wipe out the attack.
  AtkIncRate = AtkIncRateE = 100;
  SpdInc = SpdDec = 0;
  CritChanceInc = CritChanceDec = CritChance2Inc = CritChance2Dec = 0;
  CritDmgInc = CritDmgDec = CritDmg2Inc = CritDmg2Dec = 0;
  CoolTimeAdd = CoolTimeInc = CoolTimeDec = 0;
  PenCountInc = PenCountDec = 0;
  lv = level;
  enchantLv = record ? record->EnchantLv : 0;
  CalcStat();
}

void HeroStat::CalcStat() {
  const HeroChart& row = Row();
  const double base = ConstantData::GetHeroAtk(row.Atk, lv, enchantLv);
  const float flat = 1.0f + (AtkInc - AtkDec) / 100.0f;
  const float rate = (AtkIncRate - AtkDecRate) / 100.0f;
  const float rateE = (AtkIncRateE - AtkDecRateE) / 100.0f;
  // The three groups multiply. With base 1000, AtkInc 30 and AtkDec 10 the flat factor is 1.2;
  // AtkIncRate 150 less AtkDecRate 20 gives 1.3; an untouched E rate gives 1. The result is 1560.
  Atk = base * static_cast<double>(flat) * static_cast<double>(rate) * static_cast<double>(rateE);
  Spd = row.Spd * (1.0f + (SpdInc - SpdDec) / 100.0f);
  CritChance = CritChanceInc - CritChanceDec;
  CritChance2 = CritChance2Inc - CritChance2Dec;
  CritDmg = CritDmgInc - CritDmgDec + 100;
  CritDmg2 = CritDmg2Inc - CritDmg2Dec + 100;
  PenCount = row.PenCount + PenCountInc - PenCountDec;
  CoolTimeAdd = CoolTimeInc - CoolTimeDec;
  if (!data) return;
  // A SlotNo outside the wall, such as 0, finds no slot, and no attack text changes.
  if (StageManager* stage = StageManager::Ins())
    if (Slot* slot = stage->FindSlot(data->SlotNo)) slot->SetAtk(Atk);
}

void HeroStat::ChangeEnchantLv(int32_t n) {
  enchantLv = n;
  CalcStat();
}

void HeroStat::ChangeLv(int32_t n) {
  lv = n;
  CalcStat();
}
