/*
 * Reduces the absolute value to seven significant digits, then lays them out plainly or as
 * mantissa and exponent. The sign is left out of the digits, so each formatter puts it back
 * itself. Whole, infinite and NaN values get no thousands separators; the others are grouped with
 * a fixed number of decimals.
 */
#include "foundation/format/FloatToString.h"

#include <algorithm>
#include <cmath>

#include "foundation/format/DecimalText.h"

namespace {

// Infinities and NaN count as whole so that they take the default text.
bool IsWhole(float v) { return !std::isfinite(v) || v == std::trunc(v); }

DecimalText SevenDigits(float v) { return DecimalText::FromDouble(std::fabs(static_cast<double>(v)), 7); }

// The float's default text: up to seven significant digits, plain for exponents -5..6,
// otherwise scientific ("1.677722E+07"); "Infinity", "-Infinity", "NaN".
std::string DefaultText(float v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
  const DecimalText d = SevenDigits(v);
  if (d.IsZero()) return "0";
  const std::string sign = v < 0 ? "-" : "";
  const int e = d.Exponent();
  if (e >= -5 && e < 7) {
    // Digits "15" with one integer digit need one decimal; when the integer part is longer than
    // the digits, the negative difference becomes 0.
    const int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.intDigits);
    return sign + d.ToFixed(decimals);
  }
  std::string text = sign + d.digits.substr(0, 1);
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  const int absE = std::abs(e);
  return text + (e < 0 ? "E-" : "E+") + (absE < 10 ? "0" : "") + std::to_string(absE);
}

std::string Grouped(float v, int decimals) {
  const DecimalText d = SevenDigits(v);
  // A value that rounds away loses its sign: -0.3 at no decimals gives "0", not "-0".
  const std::string sign = v < 0 && !d.RoundsToZero(decimals) ? "-" : "";
  return sign + d.ToFixed(decimals, true);
}

}  // namespace

std::string FloatToString::GetN0(float value) { return IsWhole(value) ? DefaultText(value) : Grouped(value, 0); }

std::string FloatToString::GetN1(float value) { return IsWhole(value) ? DefaultText(value) : Grouped(value, 1); }

std::string FloatToString::GetN2(float value) {
  if (IsWhole(value)) return DefaultText(value);
  // 12.05 leaves about 0.05 and shows no decimals, while 12.5 shows two.
  const double fraction = static_cast<double>(value) - std::trunc(static_cast<double>(value));
  return Grouped(value, fraction < 0.1 ? 0 : 2);
}
