#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "foundation/colour/Color32.h"

// Colour conversions and copies with one channel changed.
struct ColorExtension {
  // Red, green and blue from the top three bytes of s (the lowest byte is not used); alpha 1.
  static engine::Color Hash(uint32_t s);
  // The same on the text's hash code, stable within a run.
  static engine::Color Hash(std::string_view s);
  // "#RRGGBBAA" in upper-case hexadecimal.
  static std::string ToHtmlCol(engine::Color c);
  static std::string ToHtmlCol(Color32 c);
  // Red, green and blue from the first six hexadecimal digits (no "#"), alpha 255; further
  // characters are ignored. Fewer digits or other characters throw FormatException.
  static engine::Color HexToColor(std::string_view hex);
  static engine::Color WithR(engine::Color c, float v) { return {v, c.g, c.b, c.a}; }
  static engine::Color WithG(engine::Color c, float v) { return {c.r, v, c.b, c.a}; }
  static engine::Color WithB(engine::Color c, float v) { return {c.r, c.g, v, c.a}; }
  static engine::Color WithA(engine::Color c, float v) { return {c.r, c.g, c.b, v}; }
  // Red + green + blue; alpha is left out.
  static float SumOfColorElement(engine::Color c) { return c.r + c.g + c.b; }
};
