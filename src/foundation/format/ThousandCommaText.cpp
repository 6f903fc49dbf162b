/*
 * Groups the digits of the magnitude, then restores the sign.
 */
#include "foundation/format/ThousandCommaText.h"

#include <cstdint>
#include <cstdlib>

#include "foundation/format/DecimalText.h"

std::string ThousandCommaText::GetThousandComma(int value) {
  if (value == 0) return "0";
  // Widened first because the magnitude of INT_MIN overflows int.
  const int64_t wide = value;
  const std::string grouped = GroupThousands(std::to_string(std::llabs(wide)));
  return value < 0 ? "-" + grouped : grouped;
}
