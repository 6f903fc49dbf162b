#pragma once
#include <string>

// A non-negative number as decimal digit text, so that display rounding can be done on the
// digits themselves (halves away from zero) instead of on binary doubles.
// The value is 0.<digits> x 10^intDigits: 1234.5 is {"12345", 4}, 0.05 is {"5", -1}; zero has
// no digits.
struct DecimalText {
  std::string digits;
  int intDigits = 0;

  bool IsZero() const { return digits.empty(); }
  // The exponent of the scientific form d.ddd x 10^e.
  int Exponent() const { return intDigits - 1; }

  // A finite magnitude (>= 0) rounded to `significant` digits (1..17), halves away from zero,
  // judged on the exact binary value.
  static DecimalText FromDouble(double magnitude, int significant);

  // Rounded to `keep` leading digits, halves away from zero; a carry may add an integer digit.
  DecimalText RoundedToDigits(int keep) const;
  // Fixed-point text with exactly `decimals` decimals, rounded halves away from zero; with
  // `groupThousands` the integer part gets a "," every three digits.
  std::string ToFixed(int decimals, bool groupThousands = false) const;
  // True when ToFixed(decimals) shows nothing but zeros.
  bool RoundsToZero(int decimals) const;
};

// "1234567" -> "1,234,567".
std::string GroupThousands(const std::string& integerDigits);
