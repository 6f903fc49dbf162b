#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

// One step overlay of the first-play tutorial: its text, and what a tap on it does.
class TutorialStep : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> StepDesc;

  // The text of step no (1 to 6); any other number leaves the label as it is.
  void SetStep(int no);
  // The action of step no: charge or use the skill of the hero in slot 3, level slot 3 up, open
  // its power-up dialog, or open the ascension dialog.
  void PlayStep(int no);
};
