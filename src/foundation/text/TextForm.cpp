/*
 * Turns numbers into text through a shared middle form, a digit string with a decimal exponent,
 * and fills composite formats. Default text takes the shortest digits that read back to the same
 * value, while formats with a set precision expand the binary value exactly before rounding.
 * FormatFloating chooses between the standard letters and a custom pattern; the integer formatters
 * handle decimal and hexadecimal themselves and hand most other formats to it. CompositeFormat
 * parses the placeholders and lets each argument format itself.
 */
#include "foundation/text/TextForm.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "foundation/collections/Error.h"

namespace {

// Decimal digits of a finite magnitude: all significant digits (no leading zeros) and the
// exponent of the first one, so that value = 0.d1d2d3... x 10^(exp10 + 1).
struct Digits {
  std::string digits;  // empty for zero
  int exp10 = 0;       // exponent of the first digit
};

// The exact decimal expansion: glibc prints every digit of the binary value when asked.
Digits ExactDigits(double mag) {
  // 1100 decimals cover the 1074 that the smallest double needs, and with at most 309 integer
  // digits and the point the text fits the buffer. mag must not be negative, because a sign would
  // be counted as a digit.
  std::vector<char> buf(1500);
  const int n = std::snprintf(buf.data(), buf.size(), "%.1100f", mag);
  std::string s(buf.data(), static_cast<size_t>(n));
  const size_t dot = s.find('.');
  std::string all = s.substr(0, dot) + s.substr(dot + 1);
  const int intLen = static_cast<int>(dot);
  const size_t first = all.find_first_not_of('0');
  Digits d;
  if (first == std::string::npos) return d;
  const size_t last = all.find_last_not_of('0');
  d.digits = all.substr(first, last - first + 1);
  // 12.5 has two integer digits and no leading zero, so exp10 is 2 - 1 - 0 = 1. For 0.0625 the
  // joined text starts "00625", which gives 1 - 1 - 2 = -2.
  d.exp10 = intLen - 1 - static_cast<int>(first);
  return d;
}

// A float must be printed as a float: widened to double, 0.1f would come out as
// 0.10000000149011612. The text arrives as "1.5e+02" and is split into digits "15" and exponent 2.
Digits ShortestDigits(double v, bool isFloat) {
  char buf[64];
  auto res = isFloat ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(v), std::chars_format::scientific)
                     : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  std::string s(buf, res.ptr);
  if (!s.empty() && s[0] == '-') s.erase(0, 1);
  const size_t e = s.find('e');
  std::string mant = s.substr(0, e);
  Digits d;
  d.exp10 = std::stoi(s.substr(e + 1));
  for (char c : mant)
    if (c != '.') d.digits += c;
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  // Zero is stored as no digits, the same form ExactDigits gives, so callers can test for it one
  // way.
  if (d.digits == "0") d.digits.clear();
  return d;
}

// Rounds to `keep` significant digits, halves away from zero; a carry raises the exponent.
Digits RoundSignificant(Digits d, int keep) {
  // A keep of zero or less leaves the digits untouched; FixedParts relies on this to judge the
  // first digit itself.
  if (keep <= 0 || static_cast<int>(d.digits.size()) <= keep) return d;
  const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') d.digits[static_cast<size_t>(i--)] = '0';
    if (i < 0) {
      // The kept digits were all nines: "999" cut to 2 becomes "00", then "10" with the exponent
      // one higher, so 9.99 turns into 10.
      d.digits.insert(d.digits.begin(), '1');
      d.digits.pop_back();
      ++d.exp10;
    } else {
      ++d.digits[static_cast<size_t>(i)];
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

std::string Group(const std::string& intDigits) {
  std::string out;
  const int n = static_cast<int>(intDigits.size());
  for (int i = 0; i < n; ++i) {
    // Counts from the right: with 7 digits, commas go before indexes 1 and 4, as in 1,234,567.
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += intDigits[static_cast<size_t>(i)];
  }
  return out;
}

// Integer and fraction digits of a magnitude with exactly `decimals` decimals (halves away).
void FixedParts(double mag, int decimals, std::string& intPart, std::string& fracPart) {
  Digits d = ExactDigits(mag);
  // exp10 + 1 + decimals is how many leading digits reach the last wanted place. For 2.675 with
  // two decimals that is 3; the stored value is 2.67499..., so the next digit is 4 and the result
  // is 2.67.
  if (!d.digits.empty()) d = RoundSignificant(d, d.exp10 + 1 + decimals);
  intPart.clear();
  fracPart.clear();
  // Tested after rounding, because a carry may have raised exp10: 0.96 to one decimal keeps "9",
  // carries to "1" and goes on as 1.0.
  if (d.digits.empty() || d.exp10 + 1 + decimals <= 0) {
    intPart = "0";
    fracPart.assign(static_cast<size_t>(decimals), '0');
    // A value below half a unit of the last place rounds to zero; at or above it rounds up.
    if (!d.digits.empty() && d.exp10 + 1 + decimals == 0 && d.digits[0] >= '5') {
      if (decimals == 0) intPart = "1";
      else fracPart.back() = '1';
    }
    return;
  }
  for (int p = d.exp10; p >= 0; --p) {
    const int idx = d.exp10 - p;
    // Places past the stored digits are zeros that were stripped earlier: 1200 is held as "12"
    // with exponent 3.
    intPart += idx < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(idx)] : '0';
  }
  if (intPart.empty()) intPart = "0";
  for (int p = -1; p >= -decimals; --p) {
    const int idx = d.exp10 - p;
    fracPart += (idx >= 0 && idx < static_cast<int>(d.digits.size())) ? d.digits[static_cast<size_t>(idx)] : '0';
  }
}

std::string Fixed(double v, int decimals, bool group) {
  std::string ip, fp;
  FixedParts(std::fabs(v), decimals, ip, fp);
  // The sign is read from the unrounded value, so -0.001 with two decimals gives "-0.00"; Custom
  // drops the minus in that case.
  std::string s = std::signbit(v) ? "-" : "";
  s += group ? Group(ip) : ip;
  if (decimals > 0) s += "." + fp;
  return s;
}

std::string Exponent(int e, int minDigits, bool plusSign) {
  std::string digits = std::to_string(std::abs(e));
  while (static_cast<int>(digits.size()) < minDigits) digits.insert(digits.begin(), '0');
  return std::string(e < 0 ? "-" : (plusSign ? "+" : "")) + digits;
}

// Keeps one digit before the point: 1500 with 3 decimals has digits "15", padded to "1500", and
// prints as 1.500E+003.
std::string Scientific(double v, int decimals, char e) {
  Digits d = RoundSignificant(ExactDigits(std::fabs(v)), decimals + 1);
  std::string m = d.digits.empty() ? "0" : d.digits;
  m.resize(static_cast<size_t>(decimals + 1), '0');
  std::string s = std::signbit(v) ? "-" : "";
  s += m.substr(0, 1);
  if (decimals > 0) s += "." + m.substr(1);
  return s + e + Exponent(d.digits.empty() ? 0 : d.exp10, 3, true);
}

// General form: fixed when the exponent is in range, else d.dddE+dd; no trailing zeros.
std::string General(double v, const Digits& d, int switchPrecision, char e) {
  std::string s = std::signbit(v) ? "-" : "";
  if (d.digits.empty()) return s + "0";
  const int n = static_cast<int>(d.digits.size());
  if (d.exp10 >= switchPrecision || d.exp10 < -5) {
    // With a switchPrecision of 7, 1234567 has exponent 6 and stays fixed, while 12345678 has
    // exponent 7 and becomes 1.2345678E+07.
    s += d.digits.substr(0, 1);
    if (n > 1) s += "." + d.digits.substr(1);
    return s + e + Exponent(d.exp10, 2, true);
  }
  if (d.exp10 < 0) return s + "0." + std::string(static_cast<size_t>(-d.exp10 - 1), '0') + d.digits;
  std::string ip, fp;
  for (int i = 0; i <= d.exp10; ++i) ip += i < n ? d.digits[static_cast<size_t>(i)] : '0';
  if (n > d.exp10 + 1) fp = d.digits.substr(static_cast<size_t>(d.exp10 + 1));
  return s + ip + (fp.empty() ? "" : "." + fp);
}

std::string NonFinite(double v) {
  // NaN goes first because it compares false with 0 and would otherwise read as "Infinity".
  if (std::isnan(v)) return "NaN";
  return v < 0 ? "-Infinity" : "Infinity";
}

struct Standard {
  char letter = 0;
  int precision = -1;  // -1: none given
};

// "F2" -> {'F', 2}; nothing when the text is not a standard format.
std::optional<Standard> ParseStandard(std::string_view f) {
  if (f.empty() || !std::isalpha(static_cast<unsigned char>(f[0]))) return std::nullopt;
  Standard s{f[0], -1};
  if (f.size() > 1) {
    int p = 0;
    auto r = std::from_chars(f.data() + 1, f.data() + f.size(), p);
    // Trailing text or a precision over 999 means this is no standard format, so FormatFloating
    // treats "F2x" as a custom pattern.
    if (r.ec != std::errc() || r.ptr != f.data() + f.size() || p > 999) return std::nullopt;
    s.precision = p;
  }
  return s;
}

// Custom patterns of '0' and '#' placeholders with an optional '.', ',' grouping and '%'.
std::string Custom(double v, std::string_view f) {
  const size_t firstPh = f.find_first_of("0#");
  if (firstPh == std::string_view::npos) return std::string(f);
  const size_t lastPh = f.find_last_of("0#");
  const std::string prefix(f.substr(0, firstPh));
  const std::string suffix(f.substr(lastPh + 1));
  const std::string_view body = f.substr(firstPh, lastPh - firstPh + 1);
  const size_t dot = body.find('.');
  const std::string_view ib = body.substr(0, dot);
  // Without the npos test, dot + 1 would wrap to 0 and the integer pattern would be counted as
  // decimals.
  const std::string_view fb = dot == std::string_view::npos ? std::string_view{} : body.substr(dot + 1);
  // A '0' demands a digit, a '#' only permits one: "#,##0.0#" gives minInt 1, minFrac 1 and
  // maxFrac 2, and turns 1234.5 into 1,234.5.
  int minInt = 0, minFrac = 0, maxFrac = 0;
  for (char c : ib) minInt += c == '0';
  for (char c : fb) {
    minFrac += c == '0';
    maxFrac += c == '0' || c == '#';
  }
  const bool group = ib.find(',') != std::string_view::npos;
  if (f.find('%') != std::string_view::npos) v *= 100;
  std::string ip, fp;
  FixedParts(std::fabs(v), maxFrac, ip, fp);
  while (static_cast<int>(fp.size()) > minFrac && !fp.empty() && fp.back() == '0') fp.pop_back();
  if (ip == "0" && minInt == 0) ip.clear();
  while (static_cast<int>(ip.size()) < minInt) ip.insert(ip.begin(), '0');
  // A value that rounds to zero loses its minus: -0.001 in "0.00" reads "0.00".
  const bool zero = ip.find_first_not_of('0') == std::string::npos && fp.find_first_not_of('0') == std::string::npos;
  std::string s = (v < 0 && !zero) ? "-" : "";
  s += prefix + (group ? Group(ip) : ip);
  if (!fp.empty()) s += "." + fp;
  return s + suffix;
}

}  // namespace

std::string NumberText::Integer(int64_t v) { return std::to_string(v); }
std::string NumberText::Unsigned(uint64_t v) { return std::to_string(v); }

std::string NumberText::Float(float v) {
  if (!std::isfinite(v)) return NonFinite(v);
  return General(v, ShortestDigits(v, true), 7, 'E');
}

std::string NumberText::Double(double v) {
  if (!std::isfinite(v)) return NonFinite(v);
  return General(v, ShortestDigits(v, false), 15, 'E');
}

std::string NumberText::FormatSigned(int64_t v, int bits, std::string_view format) {
  auto st = ParseStandard(format);
  if (st && (st->letter == 'D' || st->letter == 'd')) {
    // Negating as unsigned also holds for the lowest int64_t, whose magnitude does not fit the
    // signed type. Padding leaves the sign out of the count: -5 with "D3" gives "-005".
    std::string digits = std::to_string(v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v));
    while (static_cast<int>(digits.size()) < st->precision) digits.insert(digits.begin(), '0');
    return (v < 0 ? "-" : "") + digits;
  }
  if (st && (st->letter == 'X' || st->letter == 'x')) {
    // The mask cuts the sign extension back to the type's width, so a 32-bit -1 prints as eight F
    // digits. Full width is a separate case because shifting by 64 is undefined.
    const uint64_t mask = bits >= 64 ? ~0ull : ((1ull << bits) - 1);
    return FormatUnsigned(static_cast<uint64_t>(v) & mask, bits, format);
  }
  if (st && (st->letter == 'G' || st->letter == 'g') && st->precision <= 0) return std::to_string(v);
  return FormatFloating(static_cast<double>(v), false, format);
}

std::string NumberText::FormatUnsigned(uint64_t v, int bits, std::string_view format) {
  auto st = ParseStandard(format);
  if (st && (st->letter == 'X' || st->letter == 'x')) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v, 16);
    std::string s(buf, r.ptr);
    if (st->letter == 'X')
      for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    while (static_cast<int>(s.size()) < st->precision) s.insert(s.begin(), '0');
    return s;
  }
  if (st && (st->letter == 'D' || st->letter == 'd')) {
    std::string digits = std::to_string(v);
    while (static_cast<int>(digits.size()) < st->precision) digits.insert(digits.begin(), '0');
    return digits;
  }
  if (st && (st->letter == 'G' || st->letter == 'g') && st->precision <= 0) return std::to_string(v);
  (void)bits;
  return FormatFloating(static_cast<double>(v), false, format);
}

std::string NumberText::FormatFloating(double v, bool isFloat, std::string_view format) {
  if (format.empty()) return isFloat ? Float(static_cast<float>(v)) : Double(v);
  auto st = ParseStandard(format);
  if (!st) return std::isfinite(v) ? Custom(v, format) : NonFinite(v);
  if (!std::isfinite(v)) return NonFinite(v);
  const int p = st->precision;
  switch (st->letter) {
    case 'F': case 'f': return Fixed(v, p < 0 ? 2 : p, false);
    case 'N': case 'n': return Fixed(v, p < 0 ? 2 : p, true);
    case 'P': case 'p': return Fixed(v * 100, p < 0 ? 2 : p, true) + " %";
    case 'E': case 'e': return Scientific(v, p < 0 ? 6 : p, st->letter);
    case 'R': case 'r': return isFloat ? Float(static_cast<float>(v)) : Double(v);
    case 'G': case 'g':
      if (p <= 0) return isFloat ? Float(static_cast<float>(v)) : Double(v);
      // "G3" on 1234.5 keeps "123" with exponent 3, which reaches the precision, so it prints
      // 1.23E+03. isFloat plays no part here, since widening a float leaves its exact digits the
      // same.
      return General(v, RoundSignificant(ExactDigits(std::fabs(v)), p), p, st->letter == 'G' ? 'E' : 'e');
    default:
      // 'D' and 'X' also land here for floating-point values, because only the integer formatters
      // know them.
      throw FormatException("Format specifier '" + std::string(format) + "' was invalid.");
  }
}

std::string CompositeFormat(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  size_t i = 0;
  const auto bad = [] { return FormatException("Input string was not in a correct format."); };
  while (i < format.size()) {
    const char c = format[i];
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      throw bad();
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    const size_t close = format.find('}', i);
    if (close == std::string_view::npos) throw bad();
    const std::string_view inner = format.substr(i + 1, close - i - 1);
    // The colon is split off before the comma, so the comma in "{0:#,##0}" stays part of the
    // format. For "{0,8:F2}" head is "0,8" and formatPart is "F2".
    const size_t colon = inner.find(':');
    const std::string_view head = inner.substr(0, colon);
    const std::string_view formatPart = colon == std::string_view::npos ? std::string_view{} : inner.substr(colon + 1);
    const size_t comma = head.find(',');
    const std::string_view idxText = head.substr(0, comma);
    size_t index = 0;
    auto r = std::from_chars(idxText.data(), idxText.data() + idxText.size(), index);
    // The whole index must be digits, so "{}", "{ 0}" and "{-1}" throw.
    if (idxText.empty() || r.ec != std::errc() || r.ptr != idxText.data() + idxText.size()) throw bad();
    if (index >= args.size()) throw FormatException("Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
    std::string text = args[index].Format(formatPart);
    if (comma != std::string_view::npos) {
      int align = 0;
      std::string_view at = head.substr(comma + 1);
      while (!at.empty() && at.front() == ' ') at.remove_prefix(1);
      auto ar = std::from_chars(at.data(), at.data() + at.size(), align);
      if (ar.ec != std::errc()) throw bad();
      const size_t width = static_cast<size_t>(std::abs(align));
      // A positive alignment pads on the left, a negative one on the right, and a text that
      // already fills the width is kept whole.
      if (text.size() < width) {
        const std::string pad(width - text.size(), ' ');
        text = align < 0 ? text + pad : pad + text;
      }
    }
    // The argument's text is appended without being scanned, so braces in it are plain characters.
    out += text;
    i = close + 1;
  }
  return out;
}
