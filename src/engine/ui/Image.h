#pragma once
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A sprite drawn in a rectangle: whole (simple), 9-sliced, or partly (filled, for bars and
// cool-down wheels). Without a sprite it draws a plain rectangle in its colour.
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // fillOrigin values per method.
  enum OriginHorizontal { Left = 0, Right = 1 };
  enum OriginVertical { Bottom = 0, Top = 1 };
  enum Origin360 { Origin360Bottom = 0, Origin360Right = 1, Origin360Top = 2, Origin360Left = 3 };

  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  // 0..1 of the sprite shown for Type::Filled; values outside are read clamped.
  float fillAmount = 1.0f;
  bool fillClockwise = true;
  bool fillCenter = true;
  bool preserveAspect = false;

  float clampedFillAmount() const { return Mathf::Clamp01(fillAmount); }
  // Sizes the rect to the sprite's pixels.
  void SetNativeSize();
  float preferredWidth() const override;
  float preferredHeight() const override;
};

}  // namespace engine
