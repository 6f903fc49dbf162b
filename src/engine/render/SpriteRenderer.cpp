/*
 * Computes a sprite's axis-aligned world rectangle from its size, scale and pivot; scale counts by
 * magnitude, so width 2 at scale -3 gives 6.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

Rect SpriteRenderer::bounds() const {
  if (!sprite) return {};
  const Vector2 size = sprite->worldSize();
  const Vector3 s = transform()->lossyScale();
  const float w = std::fabs(size.x * s.x), h = std::fabs(size.y * s.y);
  const Vector3 p = transform()->position();
  return {p.x - w * sprite->pivot.x, p.y - h * sprite->pivot.y, w, h};
}

}  // namespace engine
