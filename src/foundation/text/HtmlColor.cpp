/*
 * Writes each channel as a byte of two hexadecimal digits, high nibble first: 0.5 scales to 127.5,
 * rounds to the even 128 and prints as "80".
 */
#include "foundation/text/HtmlColor.h"

#include <cmath>

namespace {
int ToByte(float channel) {
  const float c = channel < 0.0f ? 0.0f : (channel > 1.0f ? 1.0f : channel);  // NaN stays NaN
  if (std::isnan(c)) return 0;
  return static_cast<int>(std::nearbyint(c * 255.0f));
}
}  // namespace

std::string HtmlColor::Of(engine::Color c) {
  static const char* hex = "0123456789ABCDEF";
  std::string s = "#";
  for (float ch : {c.r, c.g, c.b, c.a}) {
    const int b = ToByte(ch);
    s += hex[b >> 4];
    s += hex[b & 15];
  }
  return s;
}
