#pragma once
#include <string>

class ThousandCommaText {
 public:
  // Digits grouped by three with ",": 1234567 gives "1,234,567"; 0 gives "0".
  static std::string GetThousandComma(int value);
};
