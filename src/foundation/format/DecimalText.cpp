#include "foundation/format/DecimalText.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace {

// Parses printf's "%.Ne" text ("d.ddde+XX") of a positive number.
DecimalText FromScientific(const char* text) {
  DecimalText d;
  const char* p = text;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
  const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
  d.intDigits = exponent + 1;
  return d;
}

void StripTrailingZeros(DecimalText& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.intDigits = 0;
}

bool IsExactHalf(const std::string& tail) {
  if (tail.empty() || tail[0] != '5') return false;
  for (size_t i = 1; i < tail.size(); ++i)
    if (tail[i] != '0') return false;
  return true;
}

}  // namespace

DecimalText DecimalText::FromDouble(double magnitude, int significant) {
  if (!(magnitude > 0)) return {};
  // 17 digits decide the rounding unless the dropped part reads exactly as a half: then the
  // exact expansion (at most 767 significant digits for a double) settles it.
  char buf[800];
  // The same text as printf's "%.16e", without its cost: damage numbers are made by the hundred.
  const auto end = std::to_chars(buf, buf + sizeof buf - 1, magnitude, std::chars_format::scientific, 16).ptr;
  *end = '\0';
  DecimalText d = FromScientific(buf);
  if (significant < static_cast<int>(d.digits.size()) && IsExactHalf(d.digits.substr(significant))) {
    std::snprintf(buf, sizeof buf, "%.766e", magnitude);
    d = FromScientific(buf);
  }
  d = d.RoundedToDigits(significant);
  StripTrailingZeros(d);
  return d;
}

DecimalText DecimalText::RoundedToDigits(int keep) const {
  if (keep >= static_cast<int>(digits.size())) return *this;
  if (keep < 0) return {};
  const bool up = digits[static_cast<size_t>(keep)] >= '5';
  DecimalText r{digits.substr(0, static_cast<size_t>(keep)), intDigits};
  if (up) {
    int i = static_cast<int>(r.digits.size()) - 1;
    for (; i >= 0 && r.digits[static_cast<size_t>(i)] == '9'; --i) r.digits[static_cast<size_t>(i)] = '0';
    if (i >= 0) {
      ++r.digits[static_cast<size_t>(i)];
    } else {
      r.digits.insert(r.digits.begin(), '1');
      ++r.intDigits;
    }
  }
  StripTrailingZeros(r);
  return r;
}

std::string DecimalText::ToFixed(int decimals, bool groupThousands) const {
  const DecimalText r = RoundedToDigits(intDigits + decimals);
  auto digitAt = [&r](int index) {
    return index >= 0 && index < static_cast<int>(r.digits.size()) ? r.digits[static_cast<size_t>(index)] : '0';
  };
  std::string whole;
  for (int i = 0; i < r.intDigits; ++i) whole.push_back(digitAt(i));
  if (whole.empty()) whole.push_back('0');
  std::string text = groupThousands ? GroupThousands(whole) : whole;
  if (decimals > 0) {
    text.push_back('.');
    for (int k = 0; k < decimals; ++k) text.push_back(digitAt(r.intDigits + k));
  }
  return text;
}

bool DecimalText::RoundsToZero(int decimals) const { return RoundedToDigits(intDigits + decimals).IsZero(); }

std::string GroupThousands(const std::string& integerDigits) {
  std::string out;
  const size_t n = integerDigits.size();
  out.reserve(n + n / 3);
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
    out.push_back(integerDigits[i]);
  }
  return out;
}
