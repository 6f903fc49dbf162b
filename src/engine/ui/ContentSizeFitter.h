#pragma once
#include "engine/core/Component.h"

namespace engine {

// Sizes its own rect to the content's minimum or preferred size along each fitted axis (the
// layout group or the text on the same object).
class ContentSizeFitter : public Behaviour {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayout(int axis);
};

}  // namespace engine
