/*
 * Evaluates an effect's chart row at its current or next level.
 */
#include "combat/status/SEData.h"

#include "data/tables/SEChart.h"

double SEData::SetValue() {
  if (Lv == 0) return 0;
  Value = Chart->GetValue(Lv);
  return Value;
}

double SEData::NextSetValue() const { return Chart->GetValue(Lv + 1); }
