#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/csv/CsvColumn.h"

// A stage of the cycle: its waves, the enemies they draw from, its boss, background and music.
class StageChart {
 public:
  int32_t No = 0;
  std::string Bg;
  std::string Bgm;
  std::vector<int32_t> Count;
  std::vector<std::string> Enemies;
  std::vector<int32_t> Probs;
  std::string Boss;

  static const CsvColumns<StageChart>& Columns();
};
