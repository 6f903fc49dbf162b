/*
 * Checks how coroutines owned by a component start, wait, nest, stop and fail. The helper routines
 * write name and frame number to the shared log, so one comparison shows both the order and the
 * frame of each step. A routine runs up to its first wait inside the start call; later steps
 * happen as the engine advances, at 64 frames per second. Times such as 3.0 / 64 therefore mean
 * three frames.
 */
#include <gtest/gtest.h>

#include "CallLog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/routine/CoroutineRunner.h"

using namespace engine;
using Log = std::vector<std::string>;

namespace {
struct Host : Behaviour {};

// In frame 2, Tag("a-end") gives a-end@2.
std::string Tag(const std::string& s) { return s + "@" + std::to_string(Time::frameCount); }

// With n = 2 and name a, this logs a0, a1 and a-end in three successive frames. The name is taken
// by value so that it is kept in the coroutine's own state across waits; a reference could dangle
// by then.
Routine Frames(std::string name, int n) {
  for (int i = 0; i < n; ++i) {
    Calls().push_back(Tag(name + std::to_string(i)));
    co_await NextFrame{};
  }
  Calls().push_back(Tag(name + "-end"));
}

Routine Immediate(std::string name) {
  Calls().push_back(Tag(name));
  // Makes the function a coroutine although it never waits.
  co_return;
}
}  // namespace

class RoutineTest : public ::testing::Test {
 protected:
  // The host needs a live engine, which exists already as a member. The expected tags also rely on
  // the frame count being 0 here.
  void SetUp() override {
    Calls().clear();
    host = GameObject::Create("Host")->AddComponent<Host>();
  }
  Engine eng;
  Host* host = nullptr;
};

TEST_F(RoutineTest, FirstStepRunsInsideStartAndARoutineThatNeverWaitsIsDoneAtOnce) {
  auto h = host->StartCoroutine(Immediate("only"));
  EXPECT_EQ(Calls(), (Log{"only@0"}));
  EXPECT_FALSE(h.IsRunning());
  host->StartCoroutine(Frames("f", 1));
  EXPECT_EQ(Calls().back(), "f0@0");
}

TEST_F(RoutineTest, RoutinesResumeOncePerFrameInStartOrderNeverInTheirStartingFrame) {
  struct Starter : Behaviour {
    void Update() override {
      // Starts a routine in the middle of frame 1. Updates come before routines resume in a frame,
      // so the runner must hold this one back until frame 2.
      if (Time::frameCount == 1) StartCoroutine(Frames("late", 1));
    }
  };
  host->StartCoroutine(Frames("a", 2));
  host->StartCoroutine(Frames("b", 2));
  GameObject::Create("S")->AddComponent<Starter>();
  eng.Step();
  eng.Step();
  eng.Step();
  // late0 precedes a1 because it runs inside Update; in frame 2 the late routine comes last, in
  // start order.
  EXPECT_EQ(Calls(), (Log{"a0@0", "b0@0", "late0@1", "a1@1", "b1@1", "a-end@2", "b-end@2", "late-end@2"}));
}

Routine Inner(std::string name, int frames) {
  Calls().push_back(Tag(name + "-in"));
  for (int i = 0; i < frames; ++i) co_await NextFrame{};
  Calls().push_back(Tag(name + "-out"));
}

Routine Outer(int innerFrames) {
  Calls().push_back(Tag("outer-start"));
  // The nested routine starts at once, and with zero frames it ends without suspending the outer
  // one.
  co_await Inner("inner", innerFrames);
  Calls().push_back(Tag("outer-after"));
  co_await NextFrame{};
  Calls().push_back(Tag("outer-end"));
}

TEST_F(RoutineTest, NestedRoutineContinuesTheOuterInTheSameFrame) {
  host->StartCoroutine(Outer(0));  // nested ends at once: no wait at all
  EXPECT_EQ(Calls(), (Log{"outer-start@0", "inner-in@0", "inner-out@0", "outer-after@0"}));
  // Clears the log but not the first routine, which still waits for its next frame; that is where
  // outer-end@1 below comes from.
  Calls().clear();
  host->StartCoroutine(Outer(2));
  eng.RunFor(3.0 / 64);
  EXPECT_EQ(Calls(), (Log{"outer-start@0", "inner-in@0", "outer-end@1", "inner-out@2", "outer-after@2",
                          "outer-end@3"}));
}

TEST_F(RoutineTest, AwaitingAHandleResumesWhenThatRoutineEnds) {
  auto other = host->StartCoroutine(Frames("o", 2));
  // The handle is a parameter, not a capture, so it is copied into the coroutine's state and does
  // not depend on the lambda object.
  auto waiter = [](Coroutine h) -> Routine {
    co_await h;
    Calls().push_back(Tag("waiter"));
  };
  host->StartCoroutine(waiter(other));
  eng.RunFor(3.0 / 64);
  EXPECT_EQ(Calls(), (Log{"o0@0", "o1@1", "o-end@2", "waiter@2"}));
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroWhileFramesAndRealtimeGoOn) {
  // The auto parameter lets one routine take each kind of wait.
  auto timed = [](std::string name, auto wait) -> Routine {
    co_await wait;
    Calls().push_back(name);
  };
  Time::timeScale = 0;
  host->StartCoroutine(timed("scaled", WaitForSeconds{0.5}));
  host->StartCoroutine(timed("zero", WaitForSeconds{0}));
  host->StartCoroutine(timed("real", WaitForSecondsRealtime{0.5}));
  host->StartCoroutine(timed("frame", NextFrame{}));
  eng.RunFor(1.0);
  // A scaled wait of zero seconds also stays blocked while the time scale is 0.
  EXPECT_EQ(Calls(), (Log{"frame", "real"}));
  Time::timeScale = 2;
  // Sixteen frames at double speed make exactly 0.5 s of scaled time, so the longer wait ends on
  // the last of them; the zero wait ends before it.
  eng.RunFor(0.25);
  EXPECT_EQ(Calls(), (Log{"frame", "real", "zero", "scaled"}));
}

TEST_F(RoutineTest, WaitForSecondsResumesOnTheExactFrame) {
  host->StartCoroutine([]() -> Routine {
    co_await WaitForSeconds{0.25};
    Calls().push_back(Tag("done"));
  }());
  eng.RunFor(1.0);
  // Sixteen frames of 1/64 s add up to 0.25 s without rounding error, since both are exact in
  // binary.
  EXPECT_EQ(Calls(), (Log{"done@16"}));  // 0.25 s at 1/64 s frames
}

TEST_F(RoutineTest, WaitUntilIsPolledAtTheWaitThenOncePerFrame) {
  int polls = 0;
  bool flag = true;
  host->StartCoroutine([&]() -> Routine {
    // A condition that already holds lets the routine go on without waiting for a frame.
    co_await WaitUntil([&] {
      ++polls;
      return flag;
    });
    Calls().push_back(Tag("passed"));
  }());
  EXPECT_EQ(Calls(), (Log{"passed@0"}));
  EXPECT_EQ(polls, 1);
  flag = false;
  polls = 0;
  host->StartCoroutine([&]() -> Routine {
    co_await WaitUntil([&] {
      ++polls;
      return flag;
    });
    Calls().push_back(Tag("later"));
  }());
  eng.Step();
  eng.Step();
  // One poll at the wait itself and one in each of the two steps.
  EXPECT_EQ(polls, 3);
  flag = true;
  eng.Step();
  EXPECT_EQ(Calls().back(), "later@3");
}

TEST_F(RoutineTest, StopByHandleStopAllAndStopFromInsideAStep) {
  auto a = host->StartCoroutine(Frames("a", 5));
  host->StartCoroutine(Frames("b", 5));
  host->StopCoroutine(a);
  EXPECT_FALSE(a.IsRunning());
  eng.Step();
  EXPECT_EQ(Calls(), (Log{"a0@0", "b0@0", "b1@1"}));
  host->StopAllCoroutines();
  eng.Step();
  EXPECT_EQ(Calls().size(), 3u);

  Calls().clear();
  Coroutine self;
  // The routine reads its own handle through a pointer. It must wait a frame first, because its
  // first step runs inside StartCoroutine, before the result is assigned to self.
  self = host->StartCoroutine([](Host* h, Coroutine* me) -> Routine {
    co_await NextFrame{};
    h->StopCoroutine(*me);
    Calls().push_back(Tag("ran-on-after-stop"));  // runs on to its next wait
    co_await NextFrame{};
    Calls().push_back(Tag("never"));
  }(host, &self));
  eng.RunFor(3.0 / 64);
  // Two steps have gone by, so the routine starts in frame 2 and resumes in frame 3. The stop
  // takes effect at its next wait.
  EXPECT_EQ(Calls(), (Log{"ran-on-after-stop@3"}));
  EXPECT_FALSE(self.IsRunning());
}

TEST_F(RoutineTest, StoppingTheOuterStopsTheNestedRoutine) {
  auto h = host->StartCoroutine(Outer(3));
  eng.Step();
  host->StopCoroutine(h);
  eng.RunFor(5.0 / 64);
  // Left alone, the nested routine would have logged inner-out@3, well within the six frames run.
  EXPECT_EQ(Calls(), (Log{"outer-start@0", "inner-in@0"}));
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerStopsItsRoutinesForGood) {
  host->StartCoroutine(Frames("a", 5));
  host->gameObject()->SetActive(false);
  eng.Step();
  host->gameObject()->SetActive(true);
  // Activating the host again does not bring back routines that were stopped when it went
  // inactive.
  eng.RunFor(5.0 / 64);
  EXPECT_EQ(Calls(), (Log{"a0@0"}));
  EXPECT_EQ(CoroutineRunner::RunningCount(), 0u);

  Calls().clear();
  host->StartCoroutine(Frames("b", 5));
  Destroy(host->gameObject());
  eng.RunFor(2.0 / 64);
  // One step and five more frames have passed, so this routine starts in frame 6 and logs nothing
  // after its owner is destroyed.
  EXPECT_EQ(Calls(), (Log{"b0@6"}));
}

TEST_F(RoutineTest, StartOnAnInactiveObjectFailsWithAMessage) {
  host->gameObject()->SetActive(false);
  Debug::SetEcho(false);
  auto h = host->StartCoroutine(Frames("x", 1));
  Debug::SetEcho(true);
  EXPECT_FALSE(h.valid());
  // The refused routine does not even run its first step.
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(Debug::CapturedContains("inactive"));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsOwnChain) {
  auto bad = []() -> Routine {
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
  };
  auto badOuter = [](Routine inner) -> Routine {
    // The exception ends the routine waiting here as well, so the line below is not reached, while
    // the unrelated routine runs to its end.
    co_await inner;
    Calls().push_back("outer-continued");
  };
  host->StartCoroutine(badOuter(bad()));
  host->StartCoroutine(Frames("good", 3));
  Debug::SetEcho(false);
  eng.RunFor(4.0 / 64);
  Debug::SetEcho(true);
  EXPECT_TRUE(Debug::CapturedContains("routine failed"));
  EXPECT_EQ(Calls(), (Log{"good0@0", "good1@1", "good2@2", "good-end@3"}));
}

// A hand-written sequence on the same runner: yields one frame twice, then a nested routine.
class Counter : public IEnumerator {
 public:
  bool MoveNext() override {
    ++step_;
    Calls().push_back(Tag("step" + std::to_string(step_)));
    // Steps 1 and 2 leave the default value, which waits one frame; step 3 hands over a nested
    // sequence instead.
    if (step_ == 3) current_ = Immediate("nested").AsEnumerator();
    // The fourth call returns false and ends the sequence, but it has already logged its step.
    return step_ <= 3;
  }
  YieldValue Current() const override { return current_; }

 private:
  int step_ = 0;
  YieldValue current_;
};

TEST_F(RoutineTest, HandWrittenSequencesRunOnTheSameRunner) {
  host->StartCoroutine(std::make_shared<Counter>());
  eng.RunFor(3.0 / 64);
  // The nested routine ends without waiting, so step4 follows in the same frame.
  EXPECT_EQ(Calls(), (Log{"step1@0", "step2@1", "step3@2", "nested@2", "step4@2"}));
}

TEST_F(RoutineTest, AStoredRoutineStartsOnlyWhenStarted) {
  // Calling the function just creates the routine; its body stays suspended until a host starts
  // it.
  Routine r = Immediate("stored");
  EXPECT_TRUE(Calls().empty());
  host->StartCoroutine(r);
  EXPECT_EQ(Calls(), (Log{"stored@0"}));
}
