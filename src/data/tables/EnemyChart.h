#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/csv/CsvColumn.h"
#include "data/tables/TableEnums.h"

// An enemy's base values; health and gold grow with the stage number.
class EnemyChart {
 public:
  std::string Id;
  std::string StrName;
  std::string StrDesc;
  std::string Model;
  ::Shape Shape{};
  ::Attr Attr{};
  float Size = 0;
  float Weight = 0;
  double Hp = 0;
  float Spd = 0;
  float Def = 0;
  double Gold = 0;
  std::vector<std::string> Skill;

  static const CsvColumns<EnemyChart>& Columns();
};
