/*
 * Runs shake and punch tweens on a Transform frame by frame and judges the path they leave: its
 * bounds, its fading, its direction and the exact return to the start. The position tests mostly
 * collect the path through Run, which steps the engine itself, while the others step by hand. A
 * frame is 1/64 s, so a tween of 0.5 s takes 32 frames. Random is seeded where a test depends on
 * the particular path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"

using namespace engine;

class ShakeTweenTest : public TweenFixture {
 protected:
  // The start is away from the origin, so a tween that returned to zero instead of to its start
  // would be noticed.
  void SetUp() override {
    tr = GameObject::Create("Model")->transform();
    tr->set_localPosition({1, 2, 0});
  }
  // Offsets from the start, one per frame, until the tween ends (at most `frames`).
  std::vector<Vector3> Run(const TweenPtr& t, int frames, Vector3 origin) {
    // Each offset is taken after the step, so the last entry belongs to the frame in which the
    // tween ended. A tween that is already inactive gives an empty path.
    std::vector<Vector3> out;
    for (int i = 0; i < frames && t->IsActive(); ++i) {
      eng.Step();
      out.push_back(tr->localPosition() - origin);
    }
    return out;
  }
  Transform* tr = nullptr;
};

TEST_F(ShakeTweenTest, AShakeStaysWithinItsStrengthFadesOutAndEndsWhereItBegan) {
  Random::InitState(7);
  auto t = Tween::ShakePosition(tr, 0.5f, {0.25f, 0.25f, 0}, 10, 0, false, true);
  const auto path = Run(t, 100, {1, 2, 0});
  // 0.5 s * 64 frames = 32 entries; entry i is the offset at (i + 1) / 64 s. The indices below
  // rely on this length.
  ASSERT_EQ(path.size(), 32u);
  float firstHalf = 0, lastQuarter = 0;
  for (size_t i = 0; i < path.size(); ++i) {
    const Vector3 d = path[i];
    EXPECT_LE(std::fabs(d.x), 0.25f + 1e-5f);
    EXPECT_LE(std::fabs(d.y), 0.25f + 1e-5f);
    EXPECT_EQ(d.z, 0);
    // Randomness 0: every swing lies on one line through the start.
    EXPECT_NEAR(d.x * path[5].y - d.y * path[5].x, 0, 1e-5);
    // Entries 0 to 15 are the first 0.25 s and entries from 24 on the last 0.125 s. Comparing
    // their peaks shows the fading without depending on single swings.
    if (i < 16) firstHalf = std::max(firstHalf, d.magnitude());
    if (i >= 24) lastQuarter = std::max(lastQuarter, d.magnitude());
  }
  EXPECT_GT(firstHalf, 0.1f);
  EXPECT_LT(lastQuarter, firstHalf / 2);
  EXPECT_EQ(tr->localPosition(), Vector3(1, 2, 0));
}

TEST_F(ShakeTweenTest, TheSameSeedGivesTheSameShakeAndRandomnessBendsThePath) {
  Random::InitState(11);
  const auto first = Run(Tween::ShakePosition(tr, 0.5f, {1, 1, 0}, 10, 90), 100, {1, 2, 0});
  // Seeding again replays the same random draws. The first run has ended by now and put the
  // transform back, so both runs also share their start.
  Random::InitState(11);
  const auto second = Run(Tween::ShakePosition(tr, 0.5f, {1, 1, 0}, 10, 90), 100, {1, 2, 0});
  ASSERT_EQ(first.size(), second.size());
  bool bent = false;
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i], second[i]);
    // The cross product with the fifth offset is zero while the path is a straight line through
    // the start; one clearly larger value proves a bend.
    if (std::fabs(first[i].x * first[4].y - first[i].y * first[4].x) > 1e-3f) bent = true;
  }
  EXPECT_TRUE(bent);
}

TEST_F(ShakeTweenTest, AKilledShakeStopsWhereItIs) {
  auto t = Tween::ShakePosition(tr, 0.5f, {0.25f, 0.25f, 0}, 25, 0);
  Frames(3);
  const Vector3 at = tr->localPosition();
  // The shake must be away from the start here, or standing still afterwards would prove nothing.
  EXPECT_NE(at, Vector3(1, 2, 0));
  Tween::KillTarget(tr);
  Frames(5);
  EXPECT_EQ(tr->localPosition(), at);
}

TEST_F(ShakeTweenTest, APunchSwingsAlongItsDirectionWithSmallerReboundsAndReturns) {
  auto t = Tween::PunchPosition(tr, {0, 1, 0}, 0.5f, 10, 0.5f);
  const auto path = Run(t, 100, {1, 2, 0});
  float highest = 0, lowest = 0;
  for (const auto& d : path) {
    EXPECT_EQ(d.x, 0);
    highest = std::max(highest, d.y);
    lowest = std::min(lowest, d.y);
  }
  EXPECT_GT(path[2].y, 0);  // the first swing goes the punch's way
  EXPECT_GT(highest, 0.5f);
  EXPECT_LT(lowest, 0);
  // The last argument of 0.5 limits the rebound to half the swing: if the highest point were 0.8,
  // the lowest could be no less than -0.4.
  EXPECT_GE(lowest, -0.5f * highest - 1e-5f);
  EXPECT_EQ(tr->localPosition(), Vector3(1, 2, 0));
}

TEST_F(ShakeTweenTest, RotationAndScaleShakesReturnToTheirStart) {
  tr->set_localRotationZ(30);
  tr->set_localScale({2, 2, 1});
  // Rotation and scale shake at the same time on one transform. Around a start of 30 degrees, a
  // strength of 20 allows 10 to 50.
  auto rot = Tween::ShakeRotation(tr, 0.5f, {0, 0, 20}, 10, 0);
  auto scale = Tween::ShakeScale(tr, 0.5f, {0.5f, 0.5f, 0}, 10);
  float widest = 0;
  // 40 frames run past the 32 the tweens need, so the checks after the loop see the finished
  // state.
  for (int i = 0; i < 40; ++i) {
    eng.Step();
    const float d = tr->localRotationZ() - 30;
    EXPECT_LE(std::fabs(d), 20 + 1e-4f);
    widest = std::max(widest, std::fabs(d));
  }
  // Guards against a shake that stays within its limit simply because it never moves.
  EXPECT_GT(widest, 5);
  EXPECT_EQ(tr->localRotationZ(), 30);
  EXPECT_EQ(tr->localScale(), Vector3(2, 2, 1));
  EXPECT_FALSE(rot->IsActive());
  EXPECT_FALSE(scale->IsActive());
}
