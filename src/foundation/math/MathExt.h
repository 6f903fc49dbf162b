#pragma once
#include <cstdint>
#include <span>

#include "engine/core/Math.h"
#include "foundation/collections/EqualityComparer.h"

// Scalar helpers of the kit. Integer helpers wrap around on overflow and are defined for a zero
// divisor (they give 0); float helpers let degenerate arguments produce infinity or NaN.
struct MathExt {
  // min when val sorts below min, else max when it sorts above max, else val: the lower bound is
  // tested first, so with min above max a value in between gives min.
  template <typename T>
  static T Clamp(const T& val, const T& min, const T& max) {
    if (DefaultCompare(val, min) < 0) return min;
    if (DefaultCompare(val, max) > 0) return max;
    return val;
  }

  static float Sqr(float val) { return val * val; }
  static double Sqr(double val) { return val * val; }
  // (val - min) / (max - min); equal bounds give infinity or NaN.
  static float Norm(float val, float min, float max) { return (val - min) / (max - min); }
  // 1 above 0, -1 below 0, 0 otherwise (NaN included).
  static float SignOrZero(float v);
  static double AbsDiff(double val, double comparsion);

  // Remainder in 0..m-1 for m > 0, negative x included; 0 for m == 0.
  static int32_t Mod(int32_t x, int32_t m);
  // Division rounded toward minus infinity for d > 0; 0 for d == 0.
  static int32_t DivideRoundDown(int32_t x, int32_t d);

  // Sum of the first n terms baseValue * commaRatio^k.
  static double GeometricSequenceSum(double baseValue, double commaRatio, int32_t n);

  // val + 0.49, truncated toward zero; clamped into the 32-bit range first, NaN gives 0.
  static int32_t ToIntSafe(double val);
  static int32_t ToIntSafe(float val);

  static float Pct2Ratio(float percent) { return percent / 100.0f; }
  static float Pct2Ratio(int32_t percent) { return static_cast<float>(percent) / 100.0f; }
  static float NanToZero(float value);

  // A piecewise-linear total: ratios[0] per unit up to sections[0], ratios[i] per unit between
  // sections[i-1] and sections[i], the last ratio beyond the last section. Empty arrays, or too
  // few ratios for the stretches reached, throw IndexOutOfRangeException.
  static double ProgressiveSum(int32_t target, std::span<const int32_t> sections, std::span<const double> ratios);
  // The same walk with products of powers: ratios[i]^(length of stretch i).
  static double ProgressiveExponentProduct(int32_t target, std::span<const int32_t> sections,
                                           std::span<const double> ratios);

  // Step clamped to 0..1 first.
  static engine::Vector3 QuadraticBezier(engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3, float step);
  static engine::Vector3 CubicBezier(engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3, engine::Vector3 p4,
                                     float step);

  // arctan(val - standard) * 0.6366 * scale: between -scale and +scale, 0 at val == standard.
  static float ArcTanNormalized(float val, float standard, float scale);
  static float ArcTanNormalized(double val, double standard, double scale);
  // 0.5 + ArcTanNormalized / 2: between 0.5 - scale/2 and 0.5 + scale/2.
  static float ArcTanNormalizedZeroToOne(float val, float standard, float scale);
  static float ArcTanNormalizedZeroToOne(double val, double standard, double scale);

  // Degrees from +x, counter-clockwise positive, in -180..180.
  static float VectorToAngleAtan(engine::Vector2 f_dir);
  static engine::Vector2 AngleToVector(float angleInDegree);

  static constexpr float Rad2Deg = 57.29578f;
  static constexpr float Deg2Rad = 0.017453292f;
};
