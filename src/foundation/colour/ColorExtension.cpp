/*
 * Turns colours into hexadecimal text and back, and makes colours out of hash values. Parsing
 * splits the text into pairs, each pair into two digits, and passes the bytes through Color32, so
 * a byte of 255 comes out as 1. A bad digit throws with the whole input in the message.
 */
#include "foundation/colour/ColorExtension.h"

#include <string>

#include "foundation/collections/EqualityComparer.h"
#include "foundation/collections/Error.h"
#include "foundation/text/HtmlColor.h"

namespace {
int HexDigit(char c, std::string_view text) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  throw FormatException("HexToColor: '" + std::string(text) + "' is not a hexadecimal colour");
}

// HexToColor's length check keeps at + 1 inside the text. The pair "1E" gives 1 * 16 + 14 = 30.
uint8_t HexByte(std::string_view text, size_t at) {
  return static_cast<uint8_t>(HexDigit(text[at], text) * 16 + HexDigit(text[at + 1], text));
}
}  // namespace

engine::Color ColorExtension::Hash(uint32_t s) {
  return {((s >> 24) & 255) / 255.0f, ((s >> 16) & 255) / 255.0f, ((s >> 8) & 255) / 255.0f, 1.0f};
}

engine::Color ColorExtension::Hash(std::string_view s) { return Hash(static_cast<uint32_t>(HashCode::Of(s))); }

std::string ColorExtension::ToHtmlCol(engine::Color c) { return HtmlColor::Of(c); }

std::string ColorExtension::ToHtmlCol(Color32 c) {
  static const char* digits = "0123456789ABCDEF";
  std::string s = "#";
  for (uint8_t b : {c.r, c.g, c.b, c.a}) {
    s += digits[b >> 4];
    s += digits[b & 15];
  }
  return s;
}

engine::Color ColorExtension::HexToColor(std::string_view hex) {
  if (hex.size() < 6) throw FormatException("HexToColor: '" + std::string(hex) + "' has fewer than six digits");
  return Color32(HexByte(hex, 0), HexByte(hex, 2), HexByte(hex, 4), 255).ToColor();
}
