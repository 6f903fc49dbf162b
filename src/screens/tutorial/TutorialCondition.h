#pragma once
#include <cstdint>

enum class TutorialConType : int32_t { None = 0, Gold = 1, Level = 2, Stage = 3 };

// What must hold before a tutorial step is shown; fixed per step number.
class TutorialCondition {
 public:
  int Step = 0;  // from 1
  TutorialConType Condition = TutorialConType::None;
  double Value = 0;  // the threshold: gold, slot 3's level, or the stage

  explicit TutorialCondition(int n);
};
