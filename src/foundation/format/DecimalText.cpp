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

DecimalText Rounded(const DecimalText& d, int significant) {
  DecimalText r = d.RoundedToDigits(significant);
  StripTrailingZeros(r);
  return r;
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
  // The 17 digits and the exponent, read in place.
  char digits[17];
  int count = 0;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9' && count < 17) digits[count++] = *p;
  const int intDigits = (*p == 'e' ? std::atoi(p + 1) : 0) + 1;
  if (significant < 0 || count != 17) return Rounded(FromScientific(buf), significant);
  if (significant >= count) {
    int kept = count;
    while (kept > 0 && digits[kept - 1] == '0') --kept;
    return kept ? DecimalText{std::string(digits, static_cast<size_t>(kept)), intDigits} : DecimalText{};
  }
  bool half = digits[significant] == '5';
  for (int i = significant + 1; half && i < count; ++i) half = digits[i] == '0';
  if (half) {
    std::snprintf(buf, sizeof buf, "%.766e", magnitude);
    return Rounded(FromScientific(buf), significant);
  }
  // Rounded to the first `significant` digits, halves away from zero, as RoundedToDigits does.
  int kept = significant;
  int whole = intDigits;
  if (digits[significant] >= '5') {
    int i = kept - 1;
    for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      // All nines carried over: one followed by zeros, a digit longer.
      digits[0] = '1';
      kept = 1;
      ++whole;
    }
  }
  while (kept > 0 && digits[kept - 1] == '0') --kept;
  return kept ? DecimalText{std::string(digits, static_cast<size_t>(kept)), whole} : DecimalText{};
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
