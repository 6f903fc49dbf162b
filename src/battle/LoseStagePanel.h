#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Material;
}  // namespace engine

// The full-screen panel that fades in and out over a background change and a lost stage.
// Hidden at wake; callers show it just before FadeIn.
class LoseStagePanel : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> Img;
  std::shared_ptr<engine::Material> mat;  // "_FadeAmount": 0 shown, 1 gone

  void Awake() override;
  // Covers the screen over 2 s, holds 0.5 s, clears over 2 s, then hides the panel.
  void FadeIn();
};
