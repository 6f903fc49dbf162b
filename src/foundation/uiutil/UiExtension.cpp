/*
 * Decodes text into code points and splits integers into runs, one item per Next call. Each walk
 * owns its input and a position; the public functions move the input into a walk and wrap it in a
 * sequence that calls Next until it returns nullopt.
 */
#include "foundation/uiutil/UiExtension.h"

namespace ui_extension_detail {
namespace {
[[noreturn]] void Malformed(size_t at) {
  throw ArgumentException("Invalid text: no code point at position " + std::to_string(at), "s");
}
bool IsSurrogate(int32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
}  // namespace

std::optional<int32_t> Utf8Walk::Next() {
  if (at >= text.size()) return std::nullopt;
  const auto byte = [this](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  int length = 1;
  int32_t cp = lead;
  if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07;
  } else if (lead >= 0xE0) {
    length = 3;
    cp = lead & 0x0F;
  } else if (lead >= 0xC2 && lead < 0xE0) {
    length = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0x80) {
    // Reached by a lone continuation byte, and by C0 and C1, which could only spell ASCII in two
    // bytes.
    Malformed(at);
  }
  // Text ending inside a sequence fails here, before a byte past the end is read.
  if (at + static_cast<size_t>(length) > text.size()) Malformed(at);
  for (int k = 1; k < length; ++k) {
    const unsigned char b = byte(at + static_cast<size_t>(k));
    if ((b & 0xC0) != 0x80) Malformed(at);
    cp = (cp << 6) | (b & 0x3F);
  }
  // Indexed by length; E0 80 80 decodes to 0, below 0x800, and is refused as overlong.
  const int32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < smallest[length] || cp > 0x10FFFF || IsSurrogate(cp)) Malformed(at);
  at += static_cast<size_t>(length);
  return cp;
}

std::optional<int32_t> Utf16Walk::Next() {
  if (at >= text.size()) return std::nullopt;
  const int32_t unit = text[at];
  if (!IsSurrogate(unit)) {
    ++at;
    return unit;
  }
  // A pair must open with a high half and have a unit after it.
  if (unit >= 0xDC00 || at + 1 >= text.size()) Malformed(at);
  const int32_t low = text[at + 1];
  if (low < 0xDC00 || low > 0xDFFF) Malformed(at);
  at += 2;
  // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
  return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
}

std::optional<std::vector<int32_t>> RunWalk::Next() {
  if (at >= src.size()) return std::nullopt;
  // Starting with one element keeps run.back() valid; 1 2 3 7 8 yields {1, 2, 3}, then {7, 8}.
  std::vector<int32_t> run{src[at++]};
  while (at < src.size() && src[at] == WrapInt::Add(run.back(), 1)) run.push_back(src[at++]);
  return run;
}
}  // namespace ui_extension_detail

UiExtension::CodePoints UiExtension::GetUnicodeCodePoints(std::string s) {
  return CodePoints(ui_extension_detail::Utf8Walk{std::move(s)});
}

UiExtension::CodePoints16 UiExtension::GetUnicodeCodePoints(std::u16string s) {
  return CodePoints16(ui_extension_detail::Utf16Walk{std::move(s)});
}

UiExtension::Runs UiExtension::GroupConsecutive(std::vector<int32_t> src) {
  return Runs(ui_extension_detail::RunWalk{std::move(src)});
}
