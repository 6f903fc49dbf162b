#pragma once
#include <cstdint>
#include <vector>

#include "engine/ui/Sprite.h"

namespace engine {

// Draws a placeholder description into RGBA pixels (row 0 at the top), anti-aliased, with a
// transparent background outside the shape. Labels are drawn by the caller (they need a font).
struct PlaceholderArt {
  static std::vector<uint8_t> Rasterise(const SpritePlaceholder& look, int width, int height);
};

}  // namespace engine
