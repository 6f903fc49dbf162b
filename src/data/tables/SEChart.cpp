/*
 * Describes the status effect columns and turns a row and a level into a number. GetValue reads
 * the base through GetBaseValue, then lets IsGeometric choose between ConstantData::CalcValue and
 * the formula computed here.
 */
#include "data/tables/SEChart.h"

#include <cmath>

#include "data/constants/ConstantData.h"
#include "data/csv/CsvNumber.h"
#include "engine/log/Debug.h"

const CsvColumns<SEChart>& SEChart::Columns() {
  static const CsvColumns<SEChart> columns{
      "SEChart",
      {
          CSV_COLUMN(SEChart, Id),
          CSV_COLUMN(SEChart, ConType),
          CSV_COLUMN(SEChart, CParam1),
          CSV_COLUMN(SEChart, CParam2),
          CSV_COLUMN(SEChart, CParam3),
          CSV_COLUMN(SEChart, CParam4),
          CSV_COLUMN(SEChart, CParam5),
          CSV_COLUMN(SEChart, TargetType),
          CSV_COLUMN(SEChart, TParam1),
          CSV_COLUMN(SEChart, TParam2),
          CSV_COLUMN(SEChart, TParam3),
          CSV_COLUMN(SEChart, EffectType),
          CSV_COLUMN(SEChart, EParam1),
          CSV_COLUMN(SEChart, EParam2),
          CSV_COLUMN(SEChart, EParam3),
          CSV_COLUMN(SEChart, EParam4),
          CSV_COLUMN(SEChart, EParam5),
          CSV_COLUMN(SEChart, LvUpIncValue),
          CSV_COLUMN(SEChart, LvUpIncRate),
      }};
  return columns;
}

double SEChart::GetBaseValue() const {
  double base = 0;
  // The text is parsed again on each call, so a bad EParam5 is logged every time a value is asked
  // for.
  if (!CsvNumber::ParseDouble(EParam5, base)) {
    engine::Debug::LogError("SEChart " + Id + "의 EParam5 값 '" + EParam5 + "'은 숫자가 아닙니다.");
    return 0;
  }
  return base;
}

bool SEChart::IsGeometric() const {
  // EParam2 is compared as exact text, so "gold" would not match "Gold".
  if (EffectType != SEEffectType::StatChange) return false;
  return (TargetType == SETargetType::Enemy && EParam2 == "Gold") ||
         (TargetType == SETargetType::Hero && EParam2 == "Atk");
}

double SEChart::GetValue(int32_t lv) const {
  // Level 0 returns before EParam5 is parsed, so nothing is logged for it.
  if (lv == 0) return 0;
  const double base = GetBaseValue();
  // LvUpIncValue plays no part on this path.
  if (IsGeometric()) return ConstantData::CalcValue(base, LvUpIncRate, lv);
  const float m = LvUpIncRate > 0 ? std::pow(LvUpIncRate, static_cast<float>(lv - 1)) : 1.0f;
  // Base 10, step 2 and rate 1.1 at level 3 give (10 + 4) × 1.21 = 16.94; with rate 0 the result
  // is 14.
  return (base + LvUpIncValue * (lv - 1)) * static_cast<double>(m);
}
