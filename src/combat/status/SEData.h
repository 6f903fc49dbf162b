#pragma once
#include <cstdint>

class SEChart;

// One status effect at one level, as the last rebuild collected it.
class SEData {
 public:
  const SEChart* Chart = nullptr;  // owned by the table registry
  int32_t Lv = 0;
  double Value = 0;

  SEData(const SEChart& chart, int32_t lv) : Chart(&chart), Lv(lv) {}

  // Computes and keeps the value at Lv; at level 0 it gives 0 and keeps Value as it was.
  double SetValue();
  // The value one level up, for the "next level" texts; Lv is unchanged.
  double NextSetValue() const;
};
