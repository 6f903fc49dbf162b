#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

// 32-bit integer arithmetic that wraps around on overflow, which the kit's integer helpers rely
// on; signed overflow would otherwise be undefined behaviour.
struct WrapInt {
  static int32_t Add(int32_t a, int32_t b) { return Cast(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
  static int32_t Sub(int32_t a, int32_t b) { return Cast(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
  static int32_t Mul(int32_t a, int32_t b) { return Cast(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }
  static int32_t Neg(int32_t a) { return Cast(0u - static_cast<uint32_t>(a)); }
  // Truncating division; a zero divisor gives 0 and the most negative value over -1 wraps to itself.
  static int32_t Div(int32_t a, int32_t d) {
    if (d == 0) return 0;
    if (d == -1) return Neg(a);
    return a / d;
  }
  // Remainder of truncating division (sign of a); 0 for a zero divisor.
  static int32_t Rem(int32_t a, int32_t d) {
    if (d == 0 || d == -1) return 0;
    return a % d;
  }
  // Float to int: rounded half to even, clamped into range first; NaN gives 0.
  static int32_t RoundHalfEven(float v) { return Clamp(std::nearbyint(static_cast<double>(v))); }
  // Float to int: truncated toward zero, clamped into range first; NaN gives 0.
  static int32_t Truncate(float v) { return Clamp(std::trunc(static_cast<double>(v))); }

 private:
  static int32_t Cast(uint32_t u) { return static_cast<int32_t>(u); }
  static int32_t Clamp(double v) {
    if (std::isnan(v)) return 0;
    if (v <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (v >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v);
  }
};
