/*
 * Checks the numeric helpers against values worked out by hand, with attention to the edges: zero
 * divisors, NaN, overflow, swapped bounds and lists that are too short. The scalar, curve and
 * vector helpers take their input as arguments and hold no state between calls. Random vectors are
 * the exception, as they draw from the engine's random source. That test replaces the source with
 * a scripted one, which supplies the numbers and records the bounds it was asked for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Engine.h"
#include "foundation/collections/Error.h"
#include "foundation/math/MathExt.h"
#include "foundation/math/MinMax.h"
#include "foundation/math/VectorExtension.h"
#include "support/ScriptedRandom.h"

using engine::Vector2;
using engine::Vector3;

namespace {
void ExpectVec(Vector3 actual, Vector3 expected, float tol = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}
}  // namespace

TEST(MathExtTest, IntegerDivisionHelpers) {
  struct Case {
    const char* name;
    int32_t x, d, mod, roundDown;
  };
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  // Plain C++ division cuts towards zero, so -7 / 2 is -3 with remainder -1. These helpers give -4
  // and 1 instead, since 2 * -4 + 1 = -7, which keeps the remainder in 0 to d - 1 for a positive
  // divisor. A zero divisor yields 0 from both. The lowest int32 divided by -1 has no int32 result
  // and comes back unchanged, where plain division would be undefined. For the last row, -2 * kMax
  // + (kMax - 1) is kMin again.
  const Case cases[] = {
      {"negative dividend", -1, 5, 4, -1},
      {"positive dividend", 7, 5, 2, 1},
      {"exact", 10, 5, 0, 2},
      {"minus seven by two", -7, 2, 1, -4},
      {"seven by two", 7, 2, 1, 3},
      {"seven by minus two", 7, -2, -1, -3},
      {"zero divisor", 9, 0, 0, 0},
      {"most negative by minus one wraps", kMin, -1, 0, kMin},
      {"most negative by a large modulus", kMin, kMax, kMax - 1, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MathExt::Mod(c.x, c.d), c.mod);
    EXPECT_EQ(MathExt::DivideRoundDown(c.x, c.d), c.roundDown);
  }
}

TEST(MathExtTest, ScalarHelpers) {
  EXPECT_EQ(MathExt::Clamp(5, 1, 3), 3);
  EXPECT_EQ(MathExt::Clamp(0, 1, 3), 1);
  // 2 is below the lower bound 3, so 3 is returned before the upper bound 1 is looked at.
  EXPECT_EQ(MathExt::Clamp(2, 3, 1), 3) << "the lower bound is tested first";
  EXPECT_EQ(MathExt::Clamp(2.5f, 1.0f, 3.0f), 2.5f);

  EXPECT_EQ(MathExt::SignOrZero(3.0f), 1.0f);
  EXPECT_EQ(MathExt::SignOrZero(-0.1f), -1.0f);
  EXPECT_EQ(MathExt::SignOrZero(0.0f), 0.0f);
  // NaN is neither above nor below zero, so it takes the zero result.
  EXPECT_EQ(MathExt::SignOrZero(std::nanf("")), 0.0f);

  EXPECT_FLOAT_EQ(MathExt::Norm(15, 10, 20), 0.5f);
  // Equal bounds make the divisor zero. 5 / 0 becomes infinity and 0 / 0 becomes NaN, and both
  // reach the caller.
  EXPECT_TRUE(std::isinf(MathExt::Norm(15, 10, 10)));
  EXPECT_TRUE(std::isnan(MathExt::Norm(10, 10, 10)));
  EXPECT_EQ(MathExt::AbsDiff(3.0, -1.5), 4.5);
  EXPECT_EQ(MathExt::Sqr(3.0f), 9.0f);
  EXPECT_EQ(MathExt::Sqr(-1.5), 2.25);
  EXPECT_FLOAT_EQ(MathExt::Pct2Ratio(25), 0.25f);
  EXPECT_FLOAT_EQ(MathExt::Pct2Ratio(12.5f), 0.125f);
  EXPECT_EQ(MathExt::NanToZero(std::nanf("")), 0.0f);
  EXPECT_EQ(MathExt::NanToZero(-2.0f), -2.0f);
}

TEST(MathExtTest, ToIntSafeAddsAlmostAHalfAndClampsFirst) {
  // Slightly less than 0.5 is added and the fraction is then cut off. 2.5 stays just under 3 and
  // gives 2, while 2.51 reaches 3. -1.7 becomes about -1.2, which is cut towards zero to -1.
  EXPECT_EQ(MathExt::ToIntSafe(2.5), 2);
  EXPECT_EQ(MathExt::ToIntSafe(2.51), 3);
  EXPECT_EQ(MathExt::ToIntSafe(-1.7), -1);
  EXPECT_EQ(MathExt::ToIntSafe(2.5f), 2);
  EXPECT_EQ(MathExt::ToIntSafe(2.51f), 3);
  // Converting a double outside the int32 range is undefined in C++, so the limits must be applied
  // before the cast.
  EXPECT_EQ(MathExt::ToIntSafe(1e20), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(MathExt::ToIntSafe(-1e20f), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(MathExt::ToIntSafe(std::nan("")), 0);
  EXPECT_EQ(MathExt::ToIntSafe(std::numeric_limits<double>::infinity()), std::numeric_limits<int32_t>::max());
}

TEST(MathExtTest, GeometricSequenceSum) {
  // The arguments are first term, ratio and number of terms. Ratio 1 can't use the closed formula,
  // which divides by 1 - ratio, and the sum is 2 * 5 = 10. The others are 1 + 2 + 4 = 7 and 3 +
  // 1.5 = 4.5.
  EXPECT_DOUBLE_EQ(MathExt::GeometricSequenceSum(2, 1, 5), 10);
  EXPECT_DOUBLE_EQ(MathExt::GeometricSequenceSum(1, 2, 3), 7);
  EXPECT_DOUBLE_EQ(MathExt::GeometricSequenceSum(3, 0.5, 2), 4.5);
  EXPECT_DOUBLE_EQ(MathExt::GeometricSequenceSum(5, 3, 0), 0);
}

TEST(MathExtTest, ProgressiveSumAndProduct) {
  const std::vector<int32_t> sections{100, 200};
  const std::vector<double> ratios{1, 2, 3};
  struct Case {
    int32_t target;
    double expected;
  };
  // The sections are running totals, not lengths: the first 100 units count at rate 1, those up to
  // 200 at rate 2, and the rest at rate 3. So 250 gives 100 * 1 + 100 * 2 + 50 * 3 = 450.
  for (const Case c : {Case{50, 50}, Case{100, 100}, Case{150, 200}, Case{200, 300}, Case{250, 450}}) {
    SCOPED_TRACE(c.target);
    EXPECT_DOUBLE_EQ(MathExt::ProgressiveSum(c.target, sections, ratios), c.expected);
  }
  const std::vector<double> sameLength{1, 2};
  EXPECT_DOUBLE_EQ(MathExt::ProgressiveSum(250, sections, sameLength), 100 + 200 + 100)
      << "with as many ratios as sections the last rate continues";

  const std::vector<int32_t> one{2};
  // The same split, but each unit multiplies by its rate: two units at 2 and one at 3 give 2 * 2 *
  // 3 = 12.
  EXPECT_DOUBLE_EQ(MathExt::ProgressiveExponentProduct(3, one, std::vector<double>{2, 3}), 12);
  EXPECT_DOUBLE_EQ(MathExt::ProgressiveExponentProduct(1, one, std::vector<double>{2, 3}), 2);
  EXPECT_DOUBLE_EQ(MathExt::ProgressiveExponentProduct(250, sections, ratios), 1 * std::pow(2.0, 100) * std::pow(3.0, 50));

  EXPECT_THROW(MathExt::ProgressiveSum(5, std::vector<int32_t>{}, ratios), IndexOutOfRangeException);
  EXPECT_THROW(MathExt::ProgressiveSum(5, sections, std::vector<double>{}), IndexOutOfRangeException);
  // 150 reaches into the second section, for which a single ratio has no entry.
  EXPECT_THROW(MathExt::ProgressiveSum(150, sections, std::vector<double>{1}), IndexOutOfRangeException);
  EXPECT_THROW(MathExt::ProgressiveExponentProduct(150, sections, std::vector<double>{1}), IndexOutOfRangeException);
}

TEST(MathExtTest, CurvesAndAngles) {
  const Vector3 p1{0, 0, 0}, p2{4, 8, 0}, p3{8, 0, 4};
  // The curve parameter is held to 0 to 1, so values outside give the end points exactly.
  ExpectVec(MathExt::QuadraticBezier(p1, p2, p3, -1), p1);
  ExpectVec(MathExt::QuadraticBezier(p1, p2, p3, 2), p3);
  // At the middle the weights are 1/4, 1/2, 1/4, and for the cubic curve 1/8, 3/8, 3/8, 1/8.
  ExpectVec(MathExt::QuadraticBezier(p1, p2, p3, 0.5f), p1 * 0.25f + p2 * 0.5f + p3 * 0.25f);
  const Vector3 p4{12, 4, 0};
  ExpectVec(MathExt::CubicBezier(p1, p2, p3, p4, 0.5f), p1 * 0.125f + p2 * 0.375f + p3 * 0.375f + p4 * 0.125f);
  ExpectVec(MathExt::CubicBezier(p1, p2, p3, p4, 7), p4);

  for (float s : {0.5f, 1.0f, 3.0f}) {
    // Equal first and second arguments sit at the middle of the output range, whatever the third
    // one is.
    EXPECT_EQ(MathExt::ArcTanNormalizedZeroToOne(4.0f, 4.0f, s), 0.5f);
    EXPECT_EQ(MathExt::ArcTanNormalizedZeroToOne(4.0, 4.0, double(s)), 0.5f);
    EXPECT_EQ(MathExt::ArcTanNormalized(4.0f, 4.0f, s), 0.0f);
  }
  EXPECT_NEAR(MathExt::ArcTanNormalized(1e9f, 0.0f, 2.0f), 2.0f, 1e-3f);
  EXPECT_NEAR(MathExt::ArcTanNormalizedZeroToOne(-1e9, 0.0, 1.0), 0.0f, 1e-3f);

  EXPECT_FLOAT_EQ(MathExt::VectorToAngleAtan({0, 1}), 90.0f);
  // The signs of both parts decide the quadrant. The bare quotient -1 / -1 would give 45 degrees.
  EXPECT_FLOAT_EQ(MathExt::VectorToAngleAtan({-1, -1}), -135.0f);
  const Vector2 v = MathExt::AngleToVector(60);
  EXPECT_NEAR(v.x, 0.5f, 1e-6f);
  EXPECT_NEAR(v.y, std::sqrt(3.0f) / 2, 1e-6f);
}

TEST(MathExtTest, MinMaxClampsEveryComponent) {
  const MinMax m(-0.5f, 0.2f, 1.5f, 0.8f);
  // The four numbers are min x, min y, max x and max y, each held to 0 to 1 on its own: -0.5
  // becomes 0 and 1.5 becomes 1.
  EXPECT_EQ(m.min, Vector2(0, 0.2f));
  EXPECT_EQ(m.max, Vector2(1, 0.8f));
  const MinMax inverted(Vector2{0.9f, 2}, Vector2{0.1f, -3});
  EXPECT_EQ(inverted.min, Vector2(0.9f, 1)) << "min above max is kept";
  EXPECT_EQ(inverted.max, Vector2(0.1f, 0));
}

TEST(VectorExtensionTest, CopiesWithOnePartChanged) {
  const Vector3 v{1, 2, 3};
  EXPECT_EQ(VectorExtension::xy(v), Vector2(1, 2));
  EXPECT_EQ(VectorExtension::WithX(v, 9), Vector3(9, 2, 3));
  EXPECT_EQ(VectorExtension::WithY(v, 9), Vector3(1, 9, 3));
  EXPECT_EQ(VectorExtension::WithZ(v, 9), Vector3(1, 2, 9));
  const Vector2 w{1, 2};
  EXPECT_EQ(VectorExtension::WithX(w, 9), Vector2(9, 2));
  EXPECT_EQ(VectorExtension::WithY(w, 9), Vector2(1, 9));
  EXPECT_EQ(VectorExtension::WithMultiplyX(w, 3), Vector2(3, 2));
  EXPECT_EQ(VectorExtension::WithZ(w, 9), Vector3(1, 2, 9));
  EXPECT_EQ(VectorExtension::Abs({-1, 2, -3}), Vector3(1, 2, 3));
  EXPECT_EQ(VectorN::X(2), Vector3(2, 0, 0));
  EXPECT_EQ(VectorN::Y(2), Vector3(0, 2, 0));
  EXPECT_EQ(VectorN::Z(2), Vector3(0, 0, 2));
}

TEST(VectorExtensionTest, RoundsHalvesToEven) {
  // Ties go to the even neighbour, so 0.5 drops to 0, 1.5 rises to 2 and -2.5 becomes -2.
  EXPECT_EQ(VectorExtension::Round(Vector3{0.5f, 1.5f, -2.5f}), Vector3(0, 2, -2));
  EXPECT_EQ(VectorExtension::Round(Vector2{2.5f, -0.5f}), Vector2(2, 0));
  ExpectVec(VectorExtension::Round(Vector3{1.2345f, 0, 0}, 2), {1.23f, 0, 0}, 1e-6f);
  // A negative number of decimals acts like zero decimals.
  EXPECT_EQ(VectorExtension::Round(Vector3{1.5f, 2.4f, 0}, -1), Vector3(2, 2, 0));
  EXPECT_EQ(VectorExtension::Round(Vector3{1.5f, 2.4f, 0}, 0), Vector3(2, 2, 0));
}

TEST(VectorExtensionTest, ClampAndProjections) {
  EXPECT_EQ(VectorExtension::Clamp(Vector3{-5, 5, 0.5f}, {0, 0, 0}, {1, 1, 1}), Vector3(0, 1, 0.5f));
  EXPECT_EQ(VectorExtension::Clamp(Vector2{2, 2}, {3, 0}, {1, 1}), Vector2(3, 1)) << "lower bound first";
  // The axis is scaled to length 1 first, so just the point's y of 4 remains. With the flag in the
  // next check it is used as given: the dot product 4 * 2 = 8 times the axis length 2 makes 16.
  ExpectVec(VectorExtension::NearestCornerPointOnAxis({0, 2, 0}, {3, 4, 5}), {0, 4, 0});
  ExpectVec(VectorExtension::NearestCornerPointOnAxis({0, 2, 0}, {3, 4, 5}, true), {0, 16, 0});
  // Relative to (0, 1, 0) the point is (3, 3, 0). Its part along x is 3, and adding the line's
  // point back gives (3, 1, 0).
  ExpectVec(VectorExtension::NearestCornerPointOnLine({1, 0, 0}, {3, 4, 0}, {0, 1, 0}), {3, 1, 0});
}

TEST(VectorExtensionTest, RandomDrawsXThenYThenZWithinTheBounds) {
  engine::Engine eng;
  auto& rnd = ScriptedRandom::Install();
  // The values are handed out in this order, so a different draw order would put them in the wrong
  // components.
  rnd.floats = {0.25f, 5.0f, -1.0f, 7, 8, 9};
  Vector3 v;
  VectorExtension::Random(v, {0, 4, -2}, {1, 6, 0});
  EXPECT_EQ(v, Vector3(0.25f, 5, -1));
  EXPECT_EQ(VectorExtension::Random({7, 8, 9}, {7, 8, 9}), Vector3(7, 8, 9));
  // Two vectors of three draws each. ASSERT ends the test here if there are fewer, before the
  // entries are indexed.
  ASSERT_EQ(rnd.floatBounds.size(), 6u);
  EXPECT_EQ(rnd.floatBounds[0], std::make_pair(0.0f, 1.0f));
  EXPECT_EQ(rnd.floatBounds[1], std::make_pair(4.0f, 6.0f));
  EXPECT_EQ(rnd.floatBounds[2], std::make_pair(-2.0f, 0.0f));
}
