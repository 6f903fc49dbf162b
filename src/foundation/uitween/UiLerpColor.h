#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "foundation/uitween/UILerpAnimationTemplate.h"

// Blends an image's colour from its current colour to _to (forward) or _from (backward).
class UiLerpColor : public UILerpAnimationTemplate<engine::Color> {
 public:
  engine::Color _from = engine::Color::white();
  engine::Color _to = engine::Color::white();
  engine::Ref<engine::Image> _target;

 protected:
  engine::Color GetFrom(bool isPlayForward) override;
  engine::Color GetTo(bool isPlayForward) override;
  // The `to` argument is not used: the direction picks _to or _from.
  void OnTransition(const engine::Color& from, const engine::Color& to, float alpha, bool isPlayForward) override;
  const char* MissingPart() const override;
};
