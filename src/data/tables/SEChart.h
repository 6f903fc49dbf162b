#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/csv/CsvColumn.h"
#include "data/tables/TableEnums.h"

// A status effect: its condition, whom it changes, what and by how much per level. Loaded from
// "DataTables/StatusEffectChart".
class SEChart {
 public:
  std::string Id;
  ::SEConType ConType{};
  std::string CParam1;
  std::vector<std::string> CParam2;
  std::string CParam3;
  std::string CParam4;
  std::string CParam5;
  ::SETargetType TargetType{};
  std::string TParam1;
  std::vector<std::string> TParam2;
  std::string TParam3;
  ::SEEffectType EffectType{};
  std::string EParam1;
  std::string EParam2;
  std::string EParam3;
  std::string EParam4;
  std::string EParam5;
  double LvUpIncValue = 0;
  float LvUpIncRate = 0;

  // EParam5 read as a decimal number; a text that is not one is logged and gives 0.
  double GetBaseValue() const;
  // The effect's value at a level: 0 at level 0; the rounded geometric sum (CalcValue) for an
  // enemy gold or hero attack change; otherwise (base + LvUpIncValue × (lv − 1)) ×
  // LvUpIncRate^(lv − 1), the power in single precision and 1 for a rate of 0 or less.
  double GetValue(int32_t lv) const;
  // Whether GetValue grows by the geometric sum.
  bool IsGeometric() const;

  static const CsvColumns<SEChart>& Columns();
};
