/*
 * Writes amounts as short text with a unit suffix and reads such text back. Each step in a unit
 * table is a factor of 1000, so a suffix's index is a third of its power of ten, and both
 * directions rely on that order. Writing rounds decimal digits and then shifts the point, while
 * reading tries a plain number first and only then looks for a suffix.
 */
#include "foundation/format/ExtensionMethods.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "engine/log/Debug.h"
#include "foundation/format/DecimalText.h"

namespace {

std::vector<std::string> MakeCurrencyUnits() {
  std::vector<std::string> units{""};
  for (char c = 'a'; c <= 'z'; ++c) units.emplace_back(1, c);
  // The empty unit, a to z and 76 pairs make 103 entries, ending at cx for 10^306. That covers the
  // largest double: 308 / 3 = 102, the last index.
  for (char first : {'a', 'b', 'c'})
    for (char c = 'a'; c <= 'z' && units.size() < 103; ++c) units.push_back(std::string{first, c});
  return units;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A plain number: blanks, optional sign, digits with "," as thousands separator, optional
// decimals and exponent, blanks. Out-of-range values read as infinity or zero.
std::optional<double> ParsePlainNumber(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  size_t i = 0;
  const bool negative = i < s.size() && s[i] == '-';
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  std::string clean = negative ? "-" : "";
  int intDigits = 0, fracDigits = 0, magnitude = 0;
  bool nonZero = false;
  // Commas after the first digit are dropped without checking the grouping, so 1,2,3 reads as 123.
  for (; i < s.size() && (IsDigit(s[i]) || (s[i] == ',' && intDigits > 0)); ++i) {
    if (s[i] == ',') continue;
    clean.push_back(s[i]);
    ++intDigits;
    nonZero = nonZero || s[i] != '0';
    if (nonZero) ++magnitude;
  }
  if (i < s.size() && s[i] == '.') {
    clean.push_back(s[i++]);
    for (; i < s.size() && IsDigit(s[i]); ++i) {
      clean.push_back(s[i]);
      ++fracDigits;
      // magnitude ends up as the power of ten in 0.d x 10^magnitude: 123 gives 3 and 0.05 gives
      // -1.
      if (!nonZero && s[i] == '0') --magnitude;
      nonZero = nonZero || s[i] != '0';
    }
  }
  if (intDigits + fracDigits == 0) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    clean.push_back('e');
    ++i;
    int expSign = 1;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
      expSign = s[i] == '-' ? -1 : 1;
      clean.push_back(s[i++]);
    }
    int exponent = 0;
    const size_t start = i;
    for (; i < s.size() && IsDigit(s[i]); ++i) {
      clean.push_back(s[i]);
      // Capped so that a long exponent cannot overflow int; clean keeps its digits in full.
      exponent = std::min(exponent * 10 + (s[i] - '0'), 100000);
    }
    if (i == start) return std::nullopt;
    magnitude += expSign * exponent;
  }
  if (i != s.size()) return std::nullopt;
  double value = 0;
  const auto [end, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // from_chars reports overflow and underflow with the same code, so magnitude tells them apart:
    // 1e400 gives 401 and infinity, 1e-400 gives -399 and zero.
    value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
  }
  if (ec != std::errc() || end != clean.data() + clean.size()) return std::nullopt;
  return value;
}

[[noreturn]] void FailCurrencyString() { throw std::runtime_error("Failed currency string"); }

}  // namespace

const std::vector<std::string> ExtensionMethods::CurrencyUnits = MakeCurrencyUnits();
const std::vector<std::string> ExtensionMethods::SI = {"", "K", "M", "G", "T", "P", "E", "Z"};

std::string ExtensionMethods::ToCurrencyString(double amount, CurrencyType type) {
  if (-1.0 < amount && amount < 1.0) return Zero;
  if (std::isinf(amount)) return "Infinity";
  if (std::isnan(amount)) {
    engine::Debug::LogWarning("Failed - ToCurrencyString(NaN)");
    return Zero;
  }
  const std::string sign = amount < 0 ? "-" : "";
  const double magnitude = std::fabs(amount);
  // Seven significant digits first: a carry here moves the amount to the next unit
  // (999.99996 shows as 1a).
  DecimalText mantissa = DecimalText::FromDouble(magnitude, 7);
  const int exponent = mantissa.Exponent();
  // Below 1000 the fraction is cut off, not rounded: 12.7 shows as 12.
  if (exponent < 3) return sign + std::to_string(static_cast<long long>(magnitude));
  const auto& units = type == CurrencyType::SI ? SI : CurrencyUnits;
  // Past the last unit the number before the suffix grows instead: 1e25 in SI shows as 10000Z.
  const int unit = std::min(exponent / 3, static_cast<int>(units.size()) - 1);
  // The mantissa scaled into [1, 1000). Done in doubles and read back at 15 significant
  // digits, this gives exactly these seven digits, so the digits are shifted instead.
  mantissa.intDigits = exponent - 3 * unit + 1;
  std::string shown = mantissa.ToFixed(2);
  // Only a full .00 is removed: with letter units 2000 gives 2a, but 1500 gives 1.50a.
  if (shown.ends_with(".00")) shown.resize(shown.size() - 3);
  return sign + shown + units[static_cast<size_t>(unit)];
}

double ExtensionMethods::ToCurrencyDouble(std::string_view text, CurrencyType type) {
  // The letter unit e still works: 1e has no exponent digits, so it fails as a plain number and is
  // read below as 1 x 10^15.
  if (auto plain = ParsePlainNumber(text)) return *plain;
  const size_t lastDigit = text.find_last_of("0123456789");
  if (lastDigit == std::string_view::npos) FailCurrencyString();
  const std::string_view number = text.substr(0, lastDigit + 1);
  const std::string_view unit = text.substr(lastDigit + 1);
  const auto& units = type == CurrencyType::SI ? SI : CurrencyUnits;
  const auto found = std::find(units.begin(), units.end(), unit);
  if (found == units.end()) FailCurrencyString();
  const auto k = found - units.begin();
  // Appending the exponent and parsing the whole text rounds only once: 12.5b becomes 12.5E+6,
  // which is 12500000. A number with its own exponent, as in 1e5a, gives no value here and fails.
  const auto value = ParsePlainNumber(std::string(number) + "E+" + std::to_string(3 * k));
  if (!value) FailCurrencyString();
  return *value;
}
