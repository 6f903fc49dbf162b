#pragma once
#include <string>

// Short texts of single-precision values: whole values in their default form, others with
// thousands separators and 0, 1 or 2 decimals. Values are first taken at seven significant
// digits, as single precision holds no more; rounding is halves away from zero.
class FloatToString {
 public:
  static std::string GetN0(float value);
  static std::string GetN1(float value);
  // Non-whole values whose fractional part is below 0.1 (every negative one, whose fractional
  // part is negative) show as whole numbers.
  static std::string GetN2(float value);
};
