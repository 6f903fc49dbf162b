#pragma once

class HitresultChart;

// One timed hero buff: the hit-result row that gave it and how long it lasts.
class BuffData {
 public:
  const HitresultChart* Data = nullptr;  // owned by the table registry
  float DurationTime = 0;                // seconds

  // The row's duration, or 99999 s when the row gives none.
  void SetData(const HitresultChart& row);
};
