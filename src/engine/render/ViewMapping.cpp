/*
 * Builds a camera's world-to-pixel mapping and turns world rectangles into whole-pixel ones.
 */
#include "engine/render/ViewMapping.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"

namespace engine {

ViewMapping ViewMapping::For(const Camera* camera, SDL_Rect area) {
  ViewMapping m;
  m.area = area;
  if (camera) {
    m.cameraPosition = camera->transform()->position();
    // A zero size would make pixelsPerUnit divide by zero, and a negative one would flip the
    // picture.
    m.halfHeight = camera->orthographicSize > 0 ? camera->orthographicSize : 10.0f;
  }
  return m;
}

SDL_Rect ViewMapping::ToPixelRect(const Rect& world) const {
  // World y points up and pixel y down, so yMax gives the top edge.
  const SDL_FPoint a = ToPixel({world.xMin(), world.yMax(), 0});
  const SDL_FPoint b = ToPixel({world.xMax(), world.yMin(), 0});
  const int x0 = int(std::floor(a.x)), y0 = int(std::floor(a.y));
  return {x0, y0, int(std::ceil(b.x)) - x0, int(std::ceil(b.y)) - y0};
}

}  // namespace engine
