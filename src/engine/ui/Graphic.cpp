/*
 * Gives UI graphics their canvas lookup, final colour and default pointer test.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return gameObject()->rectTransform(); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

Color Graphic::DrawColor() const {
  // Groups affect alpha only: colour alpha 0.8, tint alpha 0.5, canvasAlpha 1 and groups at 0.5
  // draw at 0.2.
  const float a = canvasAlpha * CanvasGroup::GroupAlpha(gameObject());
  return {color.r * canvasTint.r, color.g * canvasTint.g, color.b * canvasTint.b, color.a * canvasTint.a * a};
}

bool Graphic::RaycastHit(Vector3 worldPoint) const {
  if (!raycastTarget || !isActiveAndEnabled()) return false;
  auto* rt = rectTransform();
  return rt && rt->ContainsWorldPoint(worldPoint);
}

}  // namespace engine
