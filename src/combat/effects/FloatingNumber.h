#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

// One floating number: rises from where it was shown, fades over its lifetime (game time) and
// removes itself.
class FloatingNumber : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> Label;
  float Lifetime = 0.8f;  // seconds
  float Rise = 1.2f;      // world units per second

  void Update() override;

 private:
  float age = 0;
};
