#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/csv/CsvColumn.h"
#include "data/tables/TableEnums.h"

// A projectile's flight and what it starts when it hits or ends. Positions in world units, speeds in units per second.
class ProjectileChart {
 public:
  std::string Id;
  bool OnlyHitTarget = false;
  ::MoveType MoveType{};
  int32_t PenCount = 0;
  int32_t Bounce = 0;
  float PosX = 0;
  float Angle = 0;
  float Speed = 0;
  std::vector<float> BPos1;
  std::vector<float> BPos1R;
  std::vector<float> BPos2;
  std::vector<float> BPos2R;
  float Lifetime = 0;
  std::string Model;
  std::string BeginSfx;
  std::string BeginFx;
  std::string HitDestroyFx;
  std::string DestroyFx;
  std::string HitDestroyResult;
  std::string DestroyResult;
  int32_t PoolingCount = 0;

  static const CsvColumns<ProjectileChart>& Columns();
};
