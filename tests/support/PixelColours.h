#pragma once
// Distinct colours in a band of rows of a drawn frame, a rough measure of how much is drawn there.
#include <cstddef>
#include <cstdint>
#include <set>

#include "engine/render/RenderSystem.h"

inline size_t ColoursInRows(const engine::PixelImage& img, int y0, int y1) {
  std::set<uint32_t> colours;
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < img.width; ++x) {
      const size_t i = (size_t(y) * img.width + x) * 4;
      colours.insert(uint32_t(img.rgba[i]) << 16 | uint32_t(img.rgba[i + 1]) << 8 | img.rgba[i + 2]);
    }
  return colours.size();
}
