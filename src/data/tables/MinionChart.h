#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/csv/CsvColumn.h"
#include "data/tables/TableEnums.h"

// A unit summoned by a hit result, with its movement and attack.
class MinionChart {
 public:
  std::string Id;
  std::string Model;
  float Size = 0;
  ::MoveType MoveType{};
  float MoveSpd = 0;
  std::vector<float> BPos1;
  std::vector<float> BPos1R;
  std::vector<float> BPos2;
  std::vector<float> BPos2R;
  float Range = 0;
  float AtkP = 0;
  float Spd = 0;
  int32_t PenCount = 0;
  ::Attr Attr{};
  std::string Hitresult;
  std::string Projectile;

  static const CsvColumns<MinionChart>& Columns();
};
