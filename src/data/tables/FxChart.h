#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/csv/CsvColumn.h"

// A visual effect: the pooled object, where it is shown and the sound played with it.
class FxChart {
 public:
  std::string Id;
  std::string FxResource;
  float Size = 0;
  std::string SpawnAnchor;
  float SpawnPosX = 0;
  float SpawnPosY = 0;
  float SpawnAngle = 0;
  bool Binding = false;
  std::string SoundResource;
  int32_t PoolCount = 0;

  static const CsvColumns<FxChart>& Columns();
};
