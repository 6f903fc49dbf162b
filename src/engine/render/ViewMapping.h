#pragma once
#include <SDL2/SDL.h>

#include "engine/core/Math.h"

namespace engine {

class Camera;

// World units to output pixels for one camera's view over the game area.
struct ViewMapping {
  SDL_Rect area{0, 0, 1, 1};
  Vector3 cameraPosition{0, 0, -10};
  float halfHeight = 10;

  static ViewMapping For(const Camera* camera, SDL_Rect area);
  float pixelsPerUnit() const { return float(area.h) / (2.0f * halfHeight); }
  SDL_FPoint ToPixel(Vector3 world) const {
    const float ppu = pixelsPerUnit();
    return {float(area.x) + float(area.w) * 0.5f + (world.x - cameraPosition.x) * ppu,
            float(area.y) + float(area.h) * 0.5f - (world.y - cameraPosition.y) * ppu};
  }
  // A world rectangle as a pixel rectangle (rounded outwards).
  SDL_Rect ToPixelRect(const Rect& world) const;
};

}  // namespace engine
