/*
 * Checks the easing curves purely as numbers, without an engine: a curve and a time go into
 * Easing::Evaluate and the result is compared with a known value. One test pins single points, one
 * pins both ends and times outside the range, and one compares the in, out and in-out forms of a
 * family with each other. Easing::Name labels each failure with the curve concerned.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {
// Kept by hand: a curve missing here escapes the end-point test. It holds Linear plus ten families
// of three, 31 in all.
constexpr Ease kAll[] = {
    Ease::Linear,     Ease::InSine,     Ease::OutSine,     Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic,    Ease::OutCubic,    Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,    Ease::OutQuint,    Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,  Ease::InCirc,     Ease::OutCirc,     Ease::InOutCirc,  Ease::InBack,    Ease::OutBack,
    Ease::InOutBack,  Ease::InElastic,  Ease::OutElastic,  Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};
}  // namespace

TEST(EaseTest, ValuesAtSamplePoints) {
  // Worked out by hand from the curves' definitions.
  struct Case {
    // One sample: Evaluate(ease, t) should give expected. That field is a double, so the formulas
    // below are worked out more finely than the float result they judge.
    Ease ease;
    float t;
    double expected;
  } cases[] = {
      {Ease::Linear, 0.3f, 0.3},
      {Ease::InSine, 0.5f, 1 - std::sqrt(0.5)},
      {Ease::OutSine, 0.5f, std::sqrt(0.5)},
      {Ease::InOutSine, 0.25f, (1 - std::sqrt(0.5)) / 2},
      {Ease::InQuad, 0.5f, 0.25},
      {Ease::OutQuad, 0.5f, 0.75},
      {Ease::InOutQuad, 0.25f, 0.125},
      {Ease::InOutQuad, 0.75f, 0.875},
      {Ease::InCubic, 0.5f, 0.125},
      {Ease::OutCubic, 0.5f, 0.875},
      {Ease::InOutCubic, 0.25f, 0.0625},
      {Ease::InQuart, 0.5f, 0.0625},
      {Ease::OutQuart, 0.5f, 0.9375},
      {Ease::InOutQuart, 0.25f, 0.03125},
      {Ease::InQuint, 0.5f, 0.03125},
      {Ease::OutQuint, 0.5f, 0.96875},
      {Ease::InOutQuint, 0.25f, 0.015625},
      {Ease::InExpo, 0.5f, 0.03125},
      {Ease::OutExpo, 0.5f, 0.96875},
      {Ease::InOutExpo, 0.25f, 0.015625},
      {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75)},
      {Ease::OutCirc, 0.5f, std::sqrt(0.75)},
      {Ease::InOutCirc, 0.25f, (1 - std::sqrt(0.75)) / 2},
      {Ease::InBack, 0.5f, 2.70158 * 0.125 - 1.70158 * 0.25},
      {Ease::OutBack, 0.5f, 1 - (2.70158 * 0.125 - 1.70158 * 0.25)},
      {Ease::InElastic, 0.5f, -0.015625},
      {Ease::OutElastic, 0.5f, 1.015625},
      {Ease::InOutElastic, 0.25f, 0.0119694},
      {Ease::OutBounce, 0.5f, 0.765625},
      {Ease::OutBounce, 0.9f, 7.5625 * std::pow(0.9 - 2.25 / 2.75, 2) + 0.9375},
      {Ease::OutBounce, 0.95f, 7.5625 * std::pow(0.95 - 2.625 / 2.75, 2) + 0.984375},
      {Ease::InBounce, 0.5f, 0.234375},
      {Ease::InOutBounce, 0.25f, 0.1171875},
  };
  // Example: OutBounce at 0.5 is 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75 = 0.765625. InBounce at 0.5
  // is 1 minus that, 0.234375, and InOutBounce at 0.25 is half of InBounce at 0.5, 0.1171875.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(Easing::Name(c.ease)) + " at " + std::to_string(c.t));
    EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 2e-6);
  }
}

TEST(EaseTest, EveryCurveRunsFromZeroToOneAndClampsTimeOutsideIt) {
  for (Ease e : kAll) {
    SCOPED_TRACE(Easing::Name(e));
    // Both ends are compared exactly, without a tolerance, so an eased value lands on its end
    // value and not just near it.
    EXPECT_EQ(Easing::Evaluate(e, 0), 0.0f);
    EXPECT_EQ(Easing::Evaluate(e, 1), 1.0f);
    EXPECT_EQ(Easing::Evaluate(e, -0.5f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(e, 1.5f), 1.0f);
    // NaN fails every ordered comparison, so a clamp has to deal with it on purpose; here it must
    // count as time 0.
    EXPECT_EQ(Easing::Evaluate(e, std::nanf("")), 0.0f);
  }
}

// Two identities are checked: out(t) = 1 - in(1 - t), and inOut(t) = 1 - inOut(1 - t). For the
// quad curves at 0.3, in(0.7) is 0.49, so out(0.3) must be 0.51.
TEST(EaseTest, OutCurvesMirrorInCurvesAndInOutCurvesArePointSymmetric) {
  const Ease triples[][3] = {
      {Ease::InSine, Ease::OutSine, Ease::InOutSine},       {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
      {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
      {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
      {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},       {Ease::InBack, Ease::OutBack, Ease::InOutBack},
      {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic}, {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
  };
  for (const auto& tr : triples) {
    SCOPED_TRACE(Easing::Name(tr[0]));
    // The times lie on both sides of 0.5, so both halves of the in-out curves are evaluated
    // directly.
    for (float t : {0.1f, 0.3f, 0.45f, 0.7f}) {
      EXPECT_NEAR(Easing::Evaluate(tr[1], t), 1 - Easing::Evaluate(tr[0], 1 - t), 1e-5);
      EXPECT_NEAR(Easing::Evaluate(tr[2], t), 1 - Easing::Evaluate(tr[2], 1 - t), 1e-5);
    }
  }
}
