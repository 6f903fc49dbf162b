/*
 * Checks the integer vectors IVector2 and IVector3 against fixed expected values: conversions,
 * indexing, division, wrap-around, clamping, hashing and text. Bad indexes and zero divisors are
 * expected to log and yield zeros instead of stopping the program, so those tests look at both the
 * result and the captured log. The fixture turns log echo off for the length of a test, and the
 * capture still fills while it is off. An engine lives as long as the fixture object, so it exists
 * before the first assertion runs.
 */
#include <gtest/gtest.h>

#include <limits>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "foundation/vectors/IVector2.h"
#include "foundation/vectors/IVector3.h"

namespace {

class IVectorTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Debug::SetEcho(false); }
  void TearDown() override { engine::Debug::SetEcho(true); }
  engine::Engine eng;
};

TEST_F(IVectorTest, FloatConversionsRoundOrTruncate) {
  struct Case {
    const char* name;
    engine::Vector2 in;
    IVector2 out;
  } cases[] = {
      {"halves to even", {2.5f, -0.5f}, {2, 0}},
      {"odd halves up", {3.5f, -1.5f}, {4, -2}},
      {"beyond range clamps", {3e9f, -3e9f}, {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}},
      {"NaN gives zero", {std::numeric_limits<float>::quiet_NaN(), 1.2f}, {0, 1}},
  };
  // The trace adds the case's name to a failure, which would otherwise show nothing but two
  // vectors.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IVector2(c.in), c.out);
  }
  // The z of 9 is dropped, and x and y round half to even as above: 2.5 gives 2 and 3.5 gives 4.
  EXPECT_EQ(IVector2(engine::Vector3{2.5f, 3.5f, 9.0f}), (IVector2{2, 4}));
  // IVector3 cuts the fraction off instead of rounding: 2.7 gives 2 where rounding would give 3,
  // and -2.7 gives -2.
  EXPECT_EQ(IVector3(engine::Vector3{2.7f, -2.7f, 0.5f}), (IVector3{2, -2, 0}));
  EXPECT_EQ(IVector3(engine::Vector3{1e10f, -1e10f, 0}),
            (IVector3{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(), 0}));
  EXPECT_EQ(static_cast<engine::Vector3>(IVector2{3, 4}), (engine::Vector3{3, 4, 0}));
  EXPECT_EQ(IVector2(IVector3{5, 6, 7}), (IVector2{5, 6}));
}

TEST_F(IVectorTest, BadIndexLogsAndReadsZero) {
  IVector2 v{7, 8};
  EXPECT_EQ(v[0], 7);
  // The cast to const selects the reading form of the index operator, which returns zero for an
  // index outside 0 and 1.
  EXPECT_EQ(static_cast<const IVector2&>(v)[2], 0);
  EXPECT_TRUE(engine::Debug::CapturedContains("Invalid Vector2i index value of: 2"));
  // A write through a bad index is logged and lost: x and y keep 7 and 8.
  v[-1] = 99;
  EXPECT_EQ(v, (IVector2{7, 8}));
  EXPECT_TRUE(engine::Debug::CapturedContains("Invalid Vector2i index value of: -1"));
  v[1] = 3;
  EXPECT_EQ(v.y, 3);

  IVector3 w{1, 2, 3};
  w[2] = 9;
  EXPECT_EQ(w.z, 9);
  EXPECT_EQ(static_cast<const IVector3&>(w)[3], 0);
  EXPECT_TRUE(engine::Debug::CapturedContains("Invalid Vector3i index value of: 3"));
}

TEST_F(IVectorTest, DivisionFamilies) {
  const IVector2 v{-7, 7};
  // Rounds toward minus infinity: -7 / 2 is -3.5 and becomes -4, while the plain operator below
  // cuts it to -3.
  EXPECT_EQ(v.DivideRoundDown(2), (IVector2{-4, 3}));
  // Mod takes the sign of the divisor: -1 is -1 * 5 + 4, so the result is 4. The % operator keeps
  // the sign of the dividend, as -7 % 2 gives -1.
  EXPECT_EQ((IVector2{-1, 6}).Mod(5), (IVector2{4, 1}));
  EXPECT_EQ(v / 2, (IVector2{-3, 3}));
  EXPECT_EQ(v % 2, (IVector2{-1, 1}));
  EXPECT_EQ((IVector2{-8, 8}).DivideRoundDown(2), (IVector2{-4, 4}));
}

TEST_F(IVectorTest, ZeroDivisorAndOverflowAreDefined) {
  const IVector2 v{5, -5};
  EXPECT_EQ(v / 0, IVector2::zero);
  EXPECT_EQ(v % 0, IVector2::zero);
  EXPECT_EQ(v.DivideRoundDown(0), IVector2::zero);
  EXPECT_EQ(v.Mod(0), IVector2::zero);
  EXPECT_TRUE(engine::Debug::CapturedContains("division by zero"));

  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  // Sums wrap in 32 bits: the largest value plus one becomes the smallest, and the reverse.
  EXPECT_EQ((IVector2{kMax, kMin} + IVector2{1, -1}), (IVector2{kMin, kMax}));
  // The true quotient, 2^31, does not fit in int32_t and wraps back to the smallest value. Plain
  // C++ leaves this division undefined, so it must be handled before dividing.
  EXPECT_EQ((IVector2{kMin, 0}) / -1, (IVector2{kMin, 0}));
  EXPECT_EQ((IVector2{kMin, 3}) % -1, (IVector2{0, 0}));
  // 0x10000 squared is 2^32, whose low 32 bits are zero. The squared distance below wraps to 0 the
  // same way, so two distant points can look equal by distance.
  EXPECT_EQ((IVector2{0x10000, 1}) * 0x10000, (IVector2{0, 0x10000}));
  EXPECT_EQ(IVector2::DistanceSquared(IVector2{0, 0}, IVector2{0x10000, 0}), 0);
  EXPECT_EQ((IVector3{kMax, 0, 0}) + IVector3::right, (IVector3{kMin, 0, 0}));
}

TEST_F(IVectorTest, ArithmeticAndClamp) {
  EXPECT_EQ((IVector2{1, 2}) + 3, (IVector2{4, 5}));
  EXPECT_EQ((2 * IVector2{1, -2}), (IVector2{2, -4}));
  EXPECT_EQ(IVector2::Scale({2, 3}, {4, 5}), (IVector2{8, 15}));
  EXPECT_EQ((IVector2{1, 1}).DistanceSquared({4, 5}), 25);
  EXPECT_EQ(IVector2::Clamp({5, -5}, {0, 0}, {3, 3}), (IVector2{3, 0}));
  EXPECT_EQ(IVector2Extension::Clamp({5, -5}, {0, 0}, {3, 3}), (IVector2{3, 0}));
  // Inverted bounds: the lower bound wins because it is tested first.
  EXPECT_EQ(IVector2::Clamp({0, 5}, {4, 4}, {1, 1}), (IVector2{4, 1}));
  EXPECT_EQ(IVector2::Min({1, 9}, {3, 2}), (IVector2{1, 2}));
  EXPECT_EQ(IVector2::Max({1, 9}, {3, 2}), (IVector2{3, 9}));
  EXPECT_EQ(IVector2Extension::WithY({1, 2}, 7), (IVector2{1, 7}));
  EXPECT_EQ(IVector3::DistanceSquared(IVector3{1, 2, 3}, IVector3{2, 4, 6}), 14);
  EXPECT_EQ(IVector3::Clamp({5, -5, 2}, {0, 0, 0}, {3, 3, 3}), (IVector3{3, 0, 2}));
  EXPECT_EQ(IVector3Extension::WithZ({1, 2, 3}, 0), (IVector3{1, 2, 0}));
  EXPECT_EQ(IVector3::one * 3 - IVector3::up, (IVector3{3, 2, 3}));
}

TEST_F(IVectorTest, HashEqualityAndText) {
  // The values fit y moved left by two bits and combined with x: {1, 1} gives 4 and 1, so 5. {4,
  // 0} and {0, 1} both give 4, a collision the map below relies on.
  EXPECT_EQ((IVector2{1, 1}).GetHashCode(), 5);
  EXPECT_EQ((IVector2{4, 0}).GetHashCode(), 4);
  EXPECT_EQ((IVector2{0, 1}).GetHashCode(), 4);
  // z goes in shifted right by two with its sign kept: -8 becomes -2.
  EXPECT_EQ((IVector3{0, 0, -8}).GetHashCode(), -2);
  EXPECT_EQ(IVector2Comparer{}.GetHashCode({1, 1}), 5);
  EXPECT_TRUE(IVector2Comparer{}.Equals({1, 2}, {1, 2}));
  EXPECT_EQ((IVector2{3, 4}).ToString(), "Vector2i(3 4");
  EXPECT_EQ((IVector3{1, 2, 3}).ToString(), "Vector3i(1 2 3)");
  // Equal x and y are not enough: a vector of the other type is unequal even when its z is 0.
  EXPECT_FALSE((IVector2{1, 2}).Equals(IVector3{1, 2, 0}));
  EXPECT_TRUE((IVector2{1, 2}).Equals(IVector2{1, 2}));

  std::unordered_map<IVector2, int> cells;
  cells[{4, 0}] = 1;
  cells[{0, 1}] = 2;  // same hash, different key
  EXPECT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells.at({0, 1}), 2);
}

}  // namespace
