#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/csv/CsvColumn.h"
#include "data/tables/TableEnums.h"

// A hero at one grade. A hero has one row per grade from its first row's grade up to 5; readers take the last row of
// the hero's grade.
class HeroChart {
 public:
  std::string Id;
  std::string StrName;
  std::string StrDesc;
  std::string Model;
  ::Attr Attr{};
  int32_t Grade = 0;
  double Atk = 0;
  float Spd = 0;
  int32_t PenCount = 0;
  std::string BasicAtkProjectile;
  std::string Skill;
  ::CostType CostType{};
  double Cost = 0;
  std::string CollectionEffect;
  std::string CEDesc;

  static const CsvColumns<HeroChart>& Columns();
};
