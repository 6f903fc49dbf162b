/*
 * Reports the sprite's size as the preferred size and copies it to the rect on request; without a
 * sprite it prefers zero and leaves the rect alone.
 */
#include "engine/ui/Image.h"

#include "engine/core/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
  auto* rt = rectTransform();
  if (!sprite || !rt) return;
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite->size.x);
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite->size.y);
}

float Image::preferredWidth() const { return sprite ? sprite->size.x : 0.0f; }
float Image::preferredHeight() const { return sprite ? sprite->size.y : 0.0f; }

}  // namespace engine
