#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// The full-screen panel of an ascension: the effect shows at once, the image covers the screen
// from 3 s to 5 s (while the heroes vanish and the stage restarts), clears by 8 s, and the
// panel hides itself at 18 s. Hidden at wake.
class AscensionSequence : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> Img;
  engine::Ref<engine::GameObject> effect;

  void Awake() override;
  void FadeIn();
};
