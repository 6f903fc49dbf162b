#pragma once
#include <string>

// The clock text of a time span: total hours (may exceed 24), minutes and seconds, each at
// least two digits, joined by ":" ("25:03:04"). Spans are seconds as doubles.
struct TimeExtension {
  static std::string ToTimeString(double timeSeconds);
};
