#pragma once
#include "foundation/singleton/ScenePort.h"

// What the stage loop and the battlefield input ask of the first-play tutorial, which the
// screens implement and the scene layout installs.
class FirstPlayTutorial : public ScenePort<FirstPlayTutorial> {
 public:
  virtual ~FirstPlayTutorial() = default;
  // The main scene's start: follow the currencies and the stage, build the steps.
  virtual void InitTutorial() = 0;
  // Shows the current step if its condition holds.
  virtual void SetTutorial() = 0;
  // A tap on the tutorial's target: performs and ends the current step.
  virtual void IncTutorialStep() = 0;
};
