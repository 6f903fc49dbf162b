/*
 * Turns cell text into numbers without consulting the locale. Reals take two steps: Canonical
 * checks the text against the allowed styles and rewrites it in the plain form std::from_chars
 * accepts, then ReadReal converts that and stores the result only on full success. ParseInt has a
 * stricter path of its own, while ParseAnyInt goes through double so that it can accept the same
 * styles as the other array readers.
 */
#include "data/csv/CsvNumber.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {
struct Styles {
  bool decimal = false;
  bool exponent = false;
  bool thousands = false;
  bool trailingSign = false;
  bool parentheses = false;
  bool currency = false;
};

constexpr Styles kFloatStyle{true, true, true, false, false, false};
constexpr Styles kAnyStyle{true, true, true, true, true, true};

constexpr std::string_view kCurrency = "\xC2\xA4";  // the invariant currency sign U+00A4

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Removes at most one sign from the chosen end. Blanks between the sign and the digits are not
// skipped, so a text that has them is refused later.
void StripCurrency(std::string_view& s, bool front) {
  if (front && s.starts_with(kCurrency)) s.remove_prefix(kCurrency.size());
  if (!front && s.ends_with(kCurrency)) s.remove_suffix(kCurrency.size());
}

// Rewrites a number in the given styles as "[-]digits[.digits][e[-]digits]" for from_chars.
std::optional<std::string> Canonical(std::string_view s, const Styles& st) {
  s = CsvNumber::TrimBlanks(s);
  bool negative = false;
  bool signSeen = false;
  // Parentheses count as the sign: "(5)" gives -5, while "(-5)" is refused below because it would
  // carry two signs.
  if (st.parentheses && s.size() >= 2 && s.front() == '(' && s.back() == ')') {
    negative = signSeen = true;
    s = s.substr(1, s.size() - 2);
  }
  if (st.currency) StripCurrency(s, true);
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    if (signSeen) return std::nullopt;
    negative = s[0] == '-';
    signSeen = true;
    s.remove_prefix(1);
  }
  // The currency sign may stand on either side of the leading sign, so the front is tried again
  // once that sign is gone.
  if (st.currency) StripCurrency(s, true);
  if (st.currency) StripCurrency(s, false);
  // "5-" gives -5. With a sign already seen the last character stays in place, so "-5-" fails at
  // the final length check.
  if (st.trailingSign && !signSeen && !s.empty() && (s.back() == '+' || s.back() == '-')) {
    negative = s.back() == '-';
    s.remove_suffix(1);
    if (st.currency) StripCurrency(s, false);
  }

  std::string out = negative ? "-" : "";
  size_t i = 0;
  int digits = 0;
  // Separators are dropped wherever they follow a digit, with no check of the group size: "1,234"
  // and "12,34" both become "1234". A comma before the first digit ends the loop, and the text is
  // refused for having no digits.
  for (; i < s.size(); ++i) {
    if (IsDigit(s[i])) {
      out += s[i];
      ++digits;
    } else if (s[i] == ',' && st.thousands && digits > 0) {
      continue;
    } else {
      break;
    }
  }
  if (i < s.size() && s[i] == '.' && st.decimal) {
    out += '.';
    for (++i; i < s.size() && IsDigit(s[i]); ++i, ++digits) out += s[i];
  }
  // The count covers both sides of the point, so ".5" and "5." pass but "." does not.
  if (digits == 0) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E') && st.exponent) {
    out += 'e';
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) out += s[i++];
    int expDigits = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i, ++expDigits) out += s[i];
    if (expDigits == 0) return std::nullopt;
  }
  if (i != s.size()) return std::nullopt;
  return out;
}

template <typename T>
bool ReadReal(std::string_view text, const Styles& st, T& out) {
  const auto c = Canonical(text, st);
  if (!c) return false;
  T v{};
  const auto [end, ec] = std::from_chars(c->data(), c->data() + c->size(), v, std::chars_format::general);
  // A value too large for T is reported through ec. Assigning `out` only after these checks lets a
  // caller keep its default on failure.
  if (ec != std::errc() || end != c->data() + c->size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}
}  // namespace

std::string_view CsvNumber::TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool CsvNumber::ParseInt(std::string_view text, int32_t& out) {
  std::string_view s = TrimBlanks(text);
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  // from_chars accepts a minus itself, so without this digit test "+-5" would be read as -5.
  if (s.empty() || !IsDigit(s[0])) return false;
  // The minus goes back in front before the conversion because -2147483648 fits in 32 bits while
  // its positive counterpart does not.
  std::string digits = negative ? "-" : "";
  digits += s;
  int32_t v = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  if (ec != std::errc() || end != digits.data() + digits.size()) return false;
  out = v;
  return true;
}

bool CsvNumber::ParseFloat(std::string_view text, float& out) { return ReadReal(text, kFloatStyle, out); }
bool CsvNumber::ParseDouble(std::string_view text, double& out) { return ReadReal(text, kFloatStyle, out); }
bool CsvNumber::ParseAnyFloat(std::string_view text, float& out) { return ReadReal(text, kAnyStyle, out); }
bool CsvNumber::ParseAnyDouble(std::string_view text, double& out) { return ReadReal(text, kAnyStyle, out); }

bool CsvNumber::ParseAnyInt(std::string_view text, int32_t& out) {
  double v = 0;
  if (!ReadReal(text, kAnyStyle, v)) return false;
  // A double holds every 32-bit integer exactly, so the limits compare exactly and the cast below
  // cannot overflow: "1.0" passes, "1.5" and "2147483648" do not.
  if (v != std::trunc(v) || v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
    return false;
  out = static_cast<int32_t>(v);
  return true;
}
