/*
 * Feeds injected presses, moves, releases and keys to the input system and reads what a game would
 * see after each engine step. Injected events wait in a queue until a step takes them up, so each
 * check follows a Step. Input is static, while each test creates an Engine of its own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {

struct Frame {
  int touches;
  TouchPhase phase;
  bool down, held, up;
};

Frame Sample() {
  const int n = Input::touchCount();
  // Without a touch, the phase is just a filler, since GetTouch(0) would have nothing to return.
  return {n, n ? Input::GetTouch(0).phase : TouchPhase::Canceled, Input::GetMouseButtonDown(0),
          Input::GetMouseButton(0), Input::GetMouseButtonUp(0)};
}

TEST(InputTest, TouchPhasesFollowPressMoveHoldRelease) {
  Engine eng;
  Input::InjectPress({100, 100});
  eng.Step();
  Frame f = Sample();
  EXPECT_EQ(f.phase, TouchPhase::Began);
  EXPECT_TRUE(f.down && f.held && !f.up);
  Input::InjectMove({130, 140});
  eng.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The delta covers the last frame: 130 - 100 and 140 - 100.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{30, 40}));
  eng.Step();
  f = Sample();
  EXPECT_EQ(f.phase, TouchPhase::Stationary);
  EXPECT_TRUE(!f.down && f.held);
  Input::InjectRelease({130, 140});
  eng.Step();
  f = Sample();
  EXPECT_EQ(f.phase, TouchPhase::Ended);
  EXPECT_TRUE(f.up && !f.held);
  // An ended touch still counts in its own frame and is gone in the next; the mouse position stays
  // where the finger left.
  eng.Step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::mousePosition(), (Vector3{130, 140, 0}));
}

TEST(InputTest, PressAndReleaseInOneFrameAreSeenInTwoFrames) {
  Engine eng;
  Input::InjectPress({10, 10});
  Input::InjectRelease({10, 10});
  Input::InjectPress({20, 20});
  Input::InjectRelease({20, 20});
  std::vector<TouchPhase> seen;
  // Four events for one finger are spread over four frames, one phase each, so a fast tap isn't
  // lost. The fifth frame has no touch and adds nothing.
  for (int i = 0; i < 5; ++i) {
    eng.Step();
    if (Input::touchCount()) seen.push_back(Input::GetTouch(0).phase);
  }
  EXPECT_EQ(seen, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}));
  EXPECT_FALSE(Input::hasPendingEvents());
}

TEST(InputTest, EscapeIsDownForOneFrame) {
  Engine eng;
  // One call injects a whole key stroke: down in the first frame, up in the second, nothing in the
  // third.
  Input::InjectKey(KeyCode::Escape);
  eng.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  eng.Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  eng.Step();
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST(InputTest, TwoFingersAreSeparateTouchesAndCancelEndsThem) {
  Engine eng;
  Input::InjectPress({10, 10}, 0);
  // Presses of different fingers arrive together in one frame, unlike successive events of the
  // same finger.
  Input::InjectPress({50, 50}, 1);
  eng.Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  Input::PostCancelAll();
  eng.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
  eng.Step();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST(InputTest, NothingLeaksIntoTheNextEngine) {
  {
    Engine eng;
    Input::InjectPress({10, 10});
    // The engine goes away with the finger still down, which is the state the next one must not
    // inherit.
    eng.Step();
  }
  Engine eng;
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::hasPendingEvents());
}

}  // namespace
