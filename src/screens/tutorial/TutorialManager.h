#pragma once
#include "battle/ports/FirstPlayTutorial.h"
#include "foundation/singleton/SceneSingleton.h"

// The first-play tutorial of the main scene. This one has no steps.
class TutorialManager : public SceneSingleton<TutorialManager>, public FirstPlayTutorial {
 public:
  void InitTutorial() override;
  void SetTutorial() override;
  void IncTutorialStep() override;
};
