#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Material.h"

namespace engine {

class Canvas;
class RectTransform;

// A UI element drawn in its RectTransform under a canvas (Image, Text). The drawn colour is
// color x canvasTint x the alpha of the canvas groups above it; drawing reads these and never
// changes them. Graphics with raycastTarget take pointer hits (the topmost one wins).
class Graphic : public Behaviour, public MaterialUser {
 public:
  Color color = Color::white();
  bool raycastTarget = true;
  // Set by a Selectable's colour transition (normal / highlighted / pressed / disabled);
  // multiplies color without changing it.
  Color canvasTint = Color::white();
  // Set by a Toggle on its check mark; multiplies the alpha.
  float canvasAlpha = 1.0f;

  RectTransform* rectTransform() const;
  // The nearest canvas on this object or above it; null when the graphic is under none.
  Canvas* canvas() const;

  // color x canvasTint x canvasAlpha x the canvas groups' alpha.
  Color DrawColor() const;
  // Pointer hits: the point (world units) lies in the rect and the graphic takes raycasts.
  virtual bool RaycastHit(Vector3 worldPoint) const;
  // Size the layout gives this graphic when it controls the size (pixels of the sprite,
  // measured text); -1 when it has no preference.
  virtual float preferredWidth() const { return -1; }
  virtual float preferredHeight() const { return -1; }
};

}  // namespace engine
