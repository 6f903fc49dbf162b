/*
 * Converts colours between float channels and bytes from 0 to 255.
 */
#include "foundation/colour/Color32.h"

#include <cmath>

namespace {
uint8_t ToByte(float channel) {
  // Tested first because converting NaN to an integer is undefined behaviour.
  if (std::isnan(channel)) return 0;
  const float c = engine::Mathf::Clamp01(channel);
  return static_cast<uint8_t>(std::nearbyint(c * 255.0f));
}
}  // namespace

Color32 Color32::From(engine::Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

engine::Color Color32::ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
