/*
 * Does the arithmetic behind the scalar helpers: remainders, rounding, totals over stepped rates,
 * curve points and angles. Integer steps go through wrapping operations or a clamp, so overflow
 * has a defined result. The functions share no state and need no order of calls.
 */
#include "foundation/math/MathExt.h"

#include <cmath>
#include <limits>

#include "foundation/collections/Error.h"
#include "foundation/vectors/WrapInt.h"

using engine::Vector2;
using engine::Vector3;

namespace {
// NaN is tested first because it fails both comparisons; the limits come before the cast because
// converting an out-of-range double is undefined.
int32_t TruncateClamped(double v) {
  if (std::isnan(v)) return 0;
  if (v <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (v >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(v);
}

template <typename T>
T At(std::span<const T> a, size_t i) {
  if (i >= a.size()) throw IndexOutOfRangeException();
  return a[i];
}

double Stretch(int32_t to, int32_t from) { return static_cast<double>(WrapInt::Sub(to, from)); }
}  // namespace

float MathExt::SignOrZero(float v) {
  if (v > 0.0f) return 1.0f;
  if (v < 0.0f) return -1.0f;
  return 0.0f;
}

double MathExt::AbsDiff(double val, double comparsion) { return std::fabs(comparsion - val); }

// The second Rem brings remainders that were already positive back below m: for m = 3, x = -7 goes
// -1, 2, 2 and x = 7 goes 1, 4, 1.
int32_t MathExt::Mod(int32_t x, int32_t m) { return WrapInt::Rem(WrapInt::Add(WrapInt::Rem(x, m), m), m); }

int32_t MathExt::DivideRoundDown(int32_t x, int32_t d) {
  if (d == 0) return 0;
  const int32_t q = WrapInt::Div(x, d);
  // A negative remainder means the quotient was rounded up: -7 / 2 gives q = -3, remainder -1, so
  // the result is -4.
  return WrapInt::Sub(x, WrapInt::Mul(d, q)) < 0 ? WrapInt::Sub(q, 1) : q;
}

double MathExt::GeometricSequenceSum(double baseValue, double commaRatio, int32_t n) {
  // Taken only for a ratio of exactly 1, where the closed form below would divide zero by zero.
  if (AbsDiff(commaRatio, 1.0) < std::numeric_limits<double>::denorm_min()) return baseValue * commaRatio * n;
  return (1.0 - std::pow(commaRatio, n)) * baseValue / (1.0 - commaRatio);
}

// 2.5 becomes 2.99 and gives 2, while 2.6 gives 3; negatives also move up, so -2.6 gives -2.
int32_t MathExt::ToIntSafe(double val) { return TruncateClamped(val + 0.49); }
int32_t MathExt::ToIntSafe(float val) { return TruncateClamped(static_cast<double>(val + 0.49f)); }

float MathExt::NanToZero(float value) { return std::isnan(value) ? 0.0f : value; }

// With sections {10, 20} and ratios {1, 2}, target 25 gives 10 + 20 + 2 * 5 = 40.
double MathExt::ProgressiveSum(int32_t target, std::span<const int32_t> sections, std::span<const double> ratios) {
  const int32_t s0 = At(sections, 0);
  if (s0 >= target) return At(ratios, 0) * target;
  double sum = At(ratios, 0) * s0;
  for (size_t i = 1; i < sections.size(); ++i) {
    if (sections[i] >= target) return sum + At(ratios, i) * Stretch(target, sections[i - 1]);
    sum += At(ratios, i) * Stretch(sections[i], sections[i - 1]);
  }
  // Neither array is empty here, since At has already read index 0 of both.
  return sum + ratios.back() * Stretch(target, sections.back());
}

// With sections {2, 4} and ratios {2, 3}, target 5 gives 4 * 9 * 3 = 108.
double MathExt::ProgressiveExponentProduct(int32_t target, std::span<const int32_t> sections,
                                           std::span<const double> ratios) {
  const int32_t s0 = At(sections, 0);
  if (s0 >= target) return std::pow(At(ratios, 0), target);
  double product = std::pow(At(ratios, 0), s0);
  for (size_t i = 1; i < sections.size(); ++i) {
    if (sections[i] >= target) return product * std::pow(At(ratios, i), Stretch(target, sections[i - 1]));
    product *= std::pow(At(ratios, i), Stretch(sections[i], sections[i - 1]));
  }
  return product * std::pow(ratios.back(), Stretch(target, sections.back()));
}

// Interpolates between interpolated points; halfway along, the three points weigh 1/4, 1/2 and
// 1/4.
Vector3 MathExt::QuadraticBezier(Vector3 p1, Vector3 p2, Vector3 p3, float step) {
  const float t = engine::Mathf::Clamp01(step);
  return Vector3::Lerp(Vector3::Lerp(p1, p2, t), Vector3::Lerp(p2, p3, t), t);
}

Vector3 MathExt::CubicBezier(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, float step) {
  const float t = engine::Mathf::Clamp01(step);
  const Vector3 a = Vector3::Lerp(p1, p2, t), b = Vector3::Lerp(p2, p3, t), c = Vector3::Lerp(p3, p4, t);
  return Vector3::Lerp(Vector3::Lerp(a, b, t), Vector3::Lerp(b, c, t), t);
}

// One unit above standard the arctangent is about 0.785, which gives about half of scale.
float MathExt::ArcTanNormalized(float val, float standard, float scale) {
  return std::atan(val - standard) * 0.6366f * scale;
}
float MathExt::ArcTanNormalized(double val, double standard, double scale) {
  return static_cast<float>(std::atan(val - standard) * 0.6366 * scale);
}
float MathExt::ArcTanNormalizedZeroToOne(float val, float standard, float scale) {
  return 0.5f + std::atan(val - standard) * 0.6366f * scale * 0.5f;
}
float MathExt::ArcTanNormalizedZeroToOne(double val, double standard, double scale) {
  return static_cast<float>(0.5 + std::atan(val - standard) * 0.6366 * scale * 0.5);
}

// atan2 takes y first and keeps the quadrant, so (0, 1) gives 90 without a special case for x = 0.
float MathExt::VectorToAngleAtan(Vector2 f_dir) { return std::atan2(f_dir.y, f_dir.x) * Rad2Deg; }

Vector2 MathExt::AngleToVector(float angleInDegree) {
  const float r = angleInDegree * Deg2Rad;
  return {std::cos(r), std::sin(r)};
}
