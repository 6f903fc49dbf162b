#pragma once
#include <cstdint>
#include <string_view>

// Locale-free number reading for table cells. Every function gives false, leaving `out` alone,
// for a text that is not a whole finite number of the target type in range.
class CsvNumber {
 public:
  // Blanks are space, tab, LF, VT, FF and CR.
  static std::string_view TrimBlanks(std::string_view text);

  // Scalar cells. An integer allows surrounding blanks and a leading sign only; a float or double
  // also allows a decimal point, an exponent and "," group separators in the whole part.
  static bool ParseInt(std::string_view text, int32_t& out);
  static bool ParseFloat(std::string_view text, float& out);
  static bool ParseDouble(std::string_view text, double& out);

  // Array elements: every number style, i.e. also a trailing sign, parentheses for a negative
  // value and the currency sign; an integer may be written with a zero fraction ("1.0").
  static bool ParseAnyInt(std::string_view text, int32_t& out);
  static bool ParseAnyFloat(std::string_view text, float& out);
  static bool ParseAnyDouble(std::string_view text, double& out);
};
