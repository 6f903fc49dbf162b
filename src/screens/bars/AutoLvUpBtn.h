#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

// The top bar's automatic level-up switch. Hidden until a status effect grants automatic
// level-up; from then on it shows and flips the saved switch, starting or stopping the stage
// manager's level-up sequence. A tap plays no sound.
class AutoLvUpBtn : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Image> Frame;
  engine::Ref<engine::Button> Btn;
  // Shown while automatic level-up is on.
  engine::Ref<engine::GameObject> OnObj;
  bool isOn = false;

  // isPurchase: the relic that grants it was just bought, so the switch is turned on and saved;
  // otherwise the saved switch decides.
  void SetBtn(bool isPurchase);
  void SetState(bool isOn);
  // The tap: flips the saved switch.
  void SetAutoLvUp();

 private:
  void ApplySequence() const;
};
