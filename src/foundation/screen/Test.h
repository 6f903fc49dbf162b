#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/timers/CoolTimer.h"

// A sample of the cool-down timer: a real-time cool-down of three seconds shown as an image's
// fill and a label of the seconds left; the button restarts it.
class Test : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Image> _image;
  engine::Ref<engine::Text> cooltimeText;

  void Start() override;
  void Update() override;
  // Editor hooks.
  void Check();
  void ResetTimer();

 private:
  static constexpr float _coolTIme = 3.0f;
  std::unique_ptr<CoolTimer> _coolTimer;
};
