#pragma once
#include <cstdint>

#include "engine/core/Math.h"

// A colour of four bytes. From a float colour each channel is clamped to 0..1, times 255 and
// rounded half to even; back, each byte is divided by 255.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  static Color32 From(engine::Color c);
  engine::Color ToColor() const;

  bool operator==(const Color32& o) const = default;
};
