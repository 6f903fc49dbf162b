#pragma once
#include <string>
#include <string_view>
#include <vector>

// The one display form of amounts: whole numbers below 1000, and from 1000 on a mantissa with
// at most two decimals and a unit per factor of 1000 ("a" = 10^3 ... "cx" = 10^306), so every
// double fits on a label. Number texts use "." for decimals and "," for thousands.
class ExtensionMethods {
 public:
  enum class CurrencyType { Default = 0, SI = 1 };

  static inline const std::string Zero = "0";
  // Index k is the unit of 10^(3k): "", "a".."z", "aa".."az", "ba".."bz", "ca".."cx".
  static const std::vector<std::string> CurrencyUnits;
  // "", "K", "M", "G", "T", "P", "E", "Z".
  static const std::vector<std::string> SI;

  // Amounts between -1 and 1 show "0"; infinities "Infinity"; NaN logs a warning and shows "0".
  // With SI, amounts of 10^24 and more keep the largest unit "Z" and a longer mantissa.
  static std::string ToCurrencyString(double amount, CurrencyType type = CurrencyType::Default);
  // Reads a plain number ("1,234.5", "2e3") or a display form ("1.5a") back; throws
  // std::runtime_error("Failed currency string") for a text without digits or an unknown unit.
  static double ToCurrencyDouble(std::string_view text, CurrencyType type);
};
