#pragma once
#include <cstdint>
#include <limits>

// Stored counters and levels can hold any 32-bit value a save file gives them; adding to one
// stops at the ends of the range instead of overflowing.
inline int32_t AddCounter(int32_t value, int64_t amount) {
  const int64_t sum = static_cast<int64_t>(value) + amount;
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}
