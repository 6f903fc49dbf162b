/*
 * Wraps, cuts, searches, splits and parses text, keeping no state between calls. Numbers are read
 * in two steps: CleanNumber checks the text against the allowed styles and strips what
 * std::from_chars would not accept, then ToFloat or ToInt converts what is left. Text that
 * CleanNumber refuses gives 0. The methods that change text return new strings and leave their
 * input as it was.
 */
#include "foundation/text/StringExtensionMethods.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "foundation/text/CaseFold.h"
#include "foundation/text/HtmlColor.h"

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number text reduced to what from_chars reads ("-1000.5e3"), or nothing when the text
// has a part the styles do not allow.
std::optional<std::string> CleanNumber(std::string_view s, NumberStyles st, bool* negative) {
  size_t b = 0, e = s.size();
  if (HasStyle(st, NumberStyles::AllowLeadingWhite))
    while (b < e && IsBlank(s[b])) ++b;
  if (HasStyle(st, NumberStyles::AllowTrailingWhite))
    while (e > b && IsBlank(s[e - 1])) --e;
  s = s.substr(b, e - b);
  std::string out;
  size_t i = 0;
  *negative = false;
  if (HasStyle(st, NumberStyles::AllowLeadingSign) && i < s.size() && (s[i] == '+' || s[i] == '-')) {
    *negative = s[i] == '-';
    // A minus is kept but a plus is dropped, since from_chars refuses a leading plus.
    if (*negative) out += '-';
    ++i;
  }
  int digits = 0;
  for (; i < s.size(); ++i) {
    if (IsDigit(s[i])) {
      out += s[i];
      ++digits;
    } else if (s[i] == ',' && digits > 0 && HasStyle(st, NumberStyles::AllowThousands)) {
      // Group sizes are not checked, so "1,2,34" reads as 1234. A comma before the first digit
      // ends the loop, and the text is refused.
      continue;
    } else {
      break;
    }
  }
  if (i < s.size() && s[i] == '.' && HasStyle(st, NumberStyles::AllowDecimalPoint)) {
    out += '.';
    for (++i; i < s.size() && IsDigit(s[i]); ++i, ++digits) out += s[i];
  }
  // Digits on either side of the point will do: ".5" and "5." pass, a lone "." or sign does not.
  if (digits == 0) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E') && HasStyle(st, NumberStyles::AllowExponent)) {
    std::string exp = "e";
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp += s[j++];
    const size_t start = j;
    while (j < s.size() && IsDigit(s[j])) exp += s[j++];
    if (j == start) return std::nullopt;
    out += exp;
    i = j;
  }
  // Anything left over, such as the "x" in "12x" or a part whose style is off, refuses the whole
  // text.
  if (i != s.size()) return std::nullopt;
  return out;
}

}  // namespace

std::string StringExtensionMethods::ToRich(std::string_view value, engine::Color col) {
  return "<color=" + HtmlColor::Of(col) + ">" + std::string(value) + "</color>";
}

std::string StringExtensionMethods::ToRich(std::string_view value, engine::Color col, float sizePct) {
  // Only the format is scanned for placeholders, so braces inside value come through unchanged.
  return CompositeFormat("<size={0}%><color={1}>{2}</color></size>",
                         {sizePct, HtmlColor::Of(col), std::string(value)});
}

std::string StringExtensionMethods::ToRich(std::string_view value, std::string_view htmlColor) {
  return "<color=" + std::string(htmlColor) + ">" + std::string(value) + "</color>";
}

// Counts a character at its lead byte, so the cut falls between characters: "aéb" cut to 2 stops
// at byte index 3 and keeps both bytes of "é". A negative length counts as 0.
std::string StringExtensionMethods::Truncate(const std::string& value, int maxLength) {
  if (maxLength < 0) maxLength = 0;
  size_t chars = 0;
  for (size_t i = 0; i < value.size(); ++i) {
    if ((static_cast<unsigned char>(value[i]) & 0xC0) == 0x80) continue;  // continuation byte
    if (chars == static_cast<size_t>(maxLength)) return value.substr(0, i);
    ++chars;
  }
  return value;
}

bool StringExtensionMethods::ContainsIgnoreCase(std::string_view source, std::string_view toCheck) {
  return CaseFold::Find(source, toCheck) != std::string_view::npos;
}

float StringExtensionMethods::ToFloat(std::string_view source, NumberStyles style) {
  bool negative = false;
  const auto clean = CleanNumber(source, style, &negative);
  if (!clean) return 0.0f;
  float v = 0.0f;
  const auto r = std::from_chars(clean->data(), clean->data() + clean->size(), v);
  if (r.ec == std::errc::result_out_of_range) {
    // Too large reads as infinity, too small as zero, as the platform's parser does.
    double d = 0;
    std::from_chars(clean->data(), clean->data() + clean->size(), d);
    if (std::fabs(d) > 1.0) return negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    return negative ? -0.0f : 0.0f;
  }
  return r.ec == std::errc() ? v : 0.0f;
}

int StringExtensionMethods::ToInt(std::string_view source, NumberStyles style) {
  bool negative = false;
  const auto clean = CleanNumber(source, style, &negative);
  if (!clean) return 0;
  if (clean->find_first_of(".e") != std::string::npos) {
    // With a decimal point or exponent allowed, the value must still be a whole number in range.
    double d = 0;
    const auto r = std::from_chars(clean->data(), clean->data() + clean->size(), d);
    // Both int limits are exact in a double, so this test keeps the cast below in range: "1e3"
    // gives 1000, while "2.5" and "3e9" give 0.
    if (r.ec != std::errc() || d != std::trunc(d) || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max())
      return 0;
    return static_cast<int>(d);
  }
  int v = 0;
  const auto r = std::from_chars(clean->data(), clean->data() + clean->size(), v);
  return r.ec == std::errc() ? v : 0;
}

std::vector<std::string> StringExtensionMethods::SplitAndTrim(std::string_view text, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    const size_t p = text.find(sep, start);
    const std::string_view piece = text.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start);
    // Split on ',', the text "a,, ,b" gives "a", "" and "b".
    if (!piece.empty()) {
      size_t b = 0, e = piece.size();
      while (b < e && IsBlank(piece[b])) ++b;
      while (e > b && IsBlank(piece[e - 1])) --e;
      out.emplace_back(piece.substr(b, e - b));
    }
    if (p == std::string_view::npos) break;
    // After a trailing separator start equals the size; the next pass finds nothing, gets an empty
    // piece and ends.
    start = p + 1;
  }
  return out;
}

std::string StringExtensionMethods::RemoveFromEnd(const std::string& s, std::string_view suffix) {
  // The size test comes first because the unsigned subtraction would wrap for a suffix longer than
  // the text.
  if (s.size() >= suffix.size() && std::string_view(s).substr(s.size() - suffix.size()) == suffix)
    return s.substr(0, s.size() - suffix.size());
  return s;
}

std::string StringExtensionMethods::RemoveFromBegin(const std::string& s, std::string_view prefix) {
  // No size test is needed: substr clips the count, and a shorter piece cannot equal the longer
  // prefix.
  if (std::string_view(s).substr(0, prefix.size()) == prefix) return s.substr(prefix.size());
  return s;
}
