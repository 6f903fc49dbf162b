#pragma once
#include <string>

#include "engine/core/Math.h"

// The HTML text of a colour, "#RRGGBBAA" in upper-case hexadecimal: each channel clamped to
// 0..1, times 255, rounded half to even. Shared by the rich-text helpers and the colour kit.
struct HtmlColor {
  static std::string Of(engine::Color c);
};
