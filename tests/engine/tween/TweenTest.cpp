/*
 * Checks tween timing, values, callbacks and lifetime by stepping the engine in frames of 1/64 s
 * and reading the results between steps. ValueTo animates the fixture's value, FloatTo a float
 * owned by the test, and Record appends its name and the current frame number to calls, so
 * "complete@64" tells both what ran and when. Fractions of 64 are exact in binary, which lets many
 * checks compare floats for equality. Setters and callbacks refer to locals of the tests, so a
 * tween must not be stepped once those locals are gone.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/routine/Routine.h"

using namespace engine;

class TweenTest : public TweenFixture {};

TEST_F(TweenTest, FollowsItsEaseAndLandsExactlyOnTheEndAtItsDuration) {
  value = 2;
  // InOutQuad is 2t² in the first half and 1 - 2(1 - t)² in the second: t = 0.25 gives 0.125 and t
  // = 0.75 gives 0.875 of the way from 2 to 10. The last step must land on 10 itself, with no
  // rounding left over.
  auto t = ValueTo(10, 1)->SetEase(Ease::InOutQuad)->OnComplete(Record("complete"));
  Frames(16);  // 0.25 s
  EXPECT_FLOAT_EQ(value, 2 + 8 * 0.125f);
  Frames(32);  // 0.75 s
  EXPECT_FLOAT_EQ(value, 2 + 8 * 0.875f);
  Frames(15);
  EXPECT_LT(value, 10);
  EXPECT_TRUE(t->IsPlaying());
  Frames(1);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(calls, (Calls{"complete@64"}));
  // Killed after completing, but the handle can still be asked.
  EXPECT_FALSE(t->IsActive());
  EXPECT_TRUE(t->IsComplete());
  EXPECT_EQ(Tween::ActiveCount(), 0);
  Frames(10);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuadAndCanBeChanged) {
  ValueTo(1, 1);
  // Half the duration: OutQuad gives 1 - (1 - 0.5)² = 0.75, where a linear ease would give 0.5.
  Frames(32);
  EXPECT_FLOAT_EQ(value, 0.75f);
  Tween::SetDefaultEase(Ease::Linear);
  float other = 0;
  FloatTo(other, 1, 1);
  Frames(16);
  EXPECT_FLOAT_EQ(other, 0.25f);
}

TEST_F(TweenTest, ATweenMadeDuringAFrameFirstMovesInTheNextOneLikeARoutineWait) {
  struct Starter : Behaviour {
    float* v = nullptr;
    std::vector<std::string>* log = nullptr;
    Routine Wait() {
      co_await WaitForSeconds{1};
      log->push_back("wait@" + std::to_string(Time::frameCount));
    }
    void Update() override {
      if (Time::frameCount != 1) return;
      // The lambdas copy the pointers instead of capturing this, so they don't depend on the
      // component staying alive.
      float* p = v;
      auto* l = log;
      Tween::To([p] { return *p; }, [p](float x) { *p = x; }, 1, 1)
          ->SetEase(Ease::Linear)
          ->OnComplete([l] { l->push_back("tween@" + std::to_string(Time::frameCount)); });
      StartCoroutine(Wait());
    }
  };
  auto* s = GameObject::Create("Starter")->AddComponent<Starter>();
  s->v = &value;
  s->log = &calls;
  Frames(1);
  EXPECT_EQ(value, 0);
  // Frame 2 is the tween's first step, 1/64 of the way. Its 64th step is then frame 65, the frame
  // in which a one-second wait begun in frame 1 also resumes; the wait logs first.
  Frames(1);
  EXPECT_FLOAT_EQ(value, 1.0f / 64);
  Frames(64);
  EXPECT_EQ(calls, (Calls{"wait@65", "tween@65"}));
  EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, TheDelayWaitsAndTheStartValueIsReadWhenItEnds) {
  auto t = ValueTo(10, 1)->SetEase(Ease::Linear)->SetDelay(0.5f)->OnStart(Record("start"));
  Frames(16);
  value = 6;  // changed during the delay: the tween starts from here
  // Frame 31 of a 32-frame delay: the tween has neither written the value nor reported its start.
  Frames(15);
  EXPECT_EQ(value, 6);
  EXPECT_TRUE(calls.empty());
  Frames(1);
  EXPECT_EQ(calls, (Calls{"start@32"}));
  // Half the duration, counted from the start value read at frame 32: 6 + (10 - 6) * 0.5 = 8.
  // Elapsed leaves the delay out, so it is 0.5 and not 1.
  Frames(32);
  EXPECT_FLOAT_EQ(value, 8);
  EXPECT_FLOAT_EQ(t->Elapsed(), 0.5f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
  // A loop lasts 64 frames, so 80 frames are 1.25 loops: Restart stands at 0.25, Yoyo at 1 - 0.25
  // = 0.75. With InQuad, Yoyo runs the curve backwards and gives 0.75² = 0.5625, not 1 - 0.25² =
  // 0.9375. Incremental adds the whole distance per loop, so 352 frames give 5.5.
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    Ease ease;
    int frames;
    float expected;
    bool active;
    int stepCompletes;
  } cases[] = {
      {"restart, into the 2nd loop", 2, LoopType::Restart, Ease::Linear, 80, 0.25f, true, 1},
      {"restart, at the end", 2, LoopType::Restart, Ease::Linear, 128, 1, false, 2},
      {"yoyo, on the way back", 2, LoopType::Yoyo, Ease::Linear, 80, 0.75f, true, 1},
      {"yoyo mirrors the ease in time", 2, LoopType::Yoyo, Ease::InQuad, 80, 0.5625f, true, 1},
      {"yoyo, back at the start", 2, LoopType::Yoyo, Ease::Linear, 128, 0, false, 2},
      {"endless yoyo", -1, LoopType::Yoyo, Ease::Linear, 208, 0.75f, true, 3},
      {"incremental, halfway through the 2nd loop", 3, LoopType::Incremental, Ease::Linear, 96, 1.5f, true, 1},
      {"incremental, at the end", 3, LoopType::Incremental, Ease::Linear, 192, 3, false, 3},
      {"endless incremental", -1, LoopType::Incremental, Ease::Linear, 352, 5.5f, true, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    float v = 0;
    int steps = 0;
    auto t = FloatTo(v, 1, 1)->SetEase(c.ease)->SetLoops(c.loops, c.type)->OnStepComplete([&steps] { ++steps; });
    Frames(c.frames);
    EXPECT_FLOAT_EQ(v, c.expected);
    EXPECT_EQ(t->IsActive(), c.active);
    EXPECT_EQ(steps, c.stepCompletes);
    EXPECT_EQ(t->CompletedLoops(), c.stepCompletes);
    // Endless and unfinished tweens would otherwise go on writing to v and steps, which end with
    // this iteration.
    t->Kill();
  }
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsStoppedAndScaledOnesFreeze) {
  float scaled = 0, unscaled = 0;
  FloatTo(scaled, 1, 1)->SetEase(Ease::Linear);
  FloatTo(unscaled, 1, 1)->SetEase(Ease::Linear)->SetUpdate(true);
  Time::timeScale = 0;
  Frames(32);
  EXPECT_EQ(scaled, 0);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
  // Scaled time now runs double: 8 frames count as 16, so scaled reaches 16/64. The unscaled tween
  // just adds its 8 to the earlier 32, giving 40/64.
  Time::timeScale = 2;
  Frames(8);
  EXPECT_FLOAT_EQ(scaled, 0.25f);
  EXPECT_FLOAT_EQ(unscaled, 0.625f);
}

TEST_F(TweenTest, SeveralTweensOnOnePropertyApplyInCreationOrderSoTheNewestWins) {
  ValueTo(10, 1)->SetEase(Ease::Linear);
  auto second = ValueTo(-10, 0.5f)->SetEase(Ease::Linear);
  Frames(16);
  // The second started from the first's value after its first step (10/64) and wins each frame.
  EXPECT_NEAR(value, 10.0f / 64 + (-10 - 10.0f / 64) * 0.5f, 1e-4);
  // The second tween ends here and still has the last word in its final frame. The first kept
  // advancing underneath, so at frame 48 it shows 10 * 48/64 = 7.5.
  Frames(16);
  EXPECT_EQ(value, -10);
  EXPECT_FALSE(second->IsActive());
  Frames(16);
  EXPECT_FLOAT_EQ(value, 7.5f);  // the first one again, on its own course
}

TEST_F(TweenTest, CallbacksRunInOrderAndAThrowingOneEndsOnlyItself) {
  Debug::SetEcho(false);
  int updates = 0;
  // Two loops of 32 frames. OnUpdate throws in every frame, yet it is called again in the next one
  // and the other callbacks still run. In the last frame the order is step, complete, kill.
  ValueTo(1, 0.5f)
      ->SetLoops(2)
      ->OnStart(Record("start"))
      ->OnUpdate([&updates] {
        ++updates;
        throw std::runtime_error("update boom");
      })
      ->OnStepComplete(Record("step"))
      ->OnComplete(Record("complete"))
      ->OnKill(Record("kill"));
  Frames(64);
  EXPECT_EQ(calls, (Calls{"start@1", "step@32", "step@64", "complete@64", "kill@64"}));
  EXPECT_EQ(updates, 64);
  EXPECT_EQ(value, 1);
  EXPECT_TRUE(Debug::CapturedContains("update boom"));
  Debug::SetEcho(true);
}

TEST_F(TweenTest, TweensEndingInOneFrameCompleteInCreationOrder) {
  float a = 0, b = 0, c = 0;
  FloatTo(a, 1, 1)->OnComplete(Record("a"));
  // Half a second of delay plus half a second of length also ends at frame 64, so creation order
  // alone decides where b comes.
  FloatTo(b, 1, 0.5f)->SetDelay(0.5f)->OnComplete(Record("b"));
  FloatTo(c, 1, 1)->OnComplete(Record("c"));
  Frames(64);
  EXPECT_EQ(calls, (Calls{"a@64", "b@64", "c@64"}));
}

TEST_F(TweenTest, FromRelativeAndSpeedBased) {
  struct Case {
    const char* name;
    std::function<void(Tweener<float>&)> setup;
    float atOnce;
    float atEnd;
  } cases[] = {
      {"from the end value back to the current", [](Tweener<float>& t) { t.From(); }, 10, 3},
      {"from the current plus the end value", [](Tweener<float>& t) { t.From(true); }, 13, 3},
      {"from a given value", [](Tweener<float>& t) { t.From(5.0f); }, 5, 10},
      {"relative end", [](Tweener<float>& t) { t.SetRelative(); }, 3, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    value = 3;
    // The first letter of the case name picks the end value: names starting with 'r' get 2, the
    // others 10. Renaming a case can therefore change what it tests.
    auto t = ValueTo(c.name[0] == 'r' ? 2.0f : 10.0f, 1);
    c.setup(*t);
    // From and its variants move the value at once, before any frame: to 10, to 3 + 10 = 13 or to
    // 5. SetRelative leaves it at 3 and shifts the end to 3 + 2 = 5.
    EXPECT_EQ(value, c.atOnce);
    Frames(64);
    EXPECT_EQ(value, c.atEnd);
    EXPECT_FALSE(t->IsActive());
  }
  value = 1;
  // The second argument is a speed here, so the duration becomes 4 / 2 = 2 s and 64 frames cover
  // half the distance.
  auto fast = ValueTo(5, 2)->SetSpeedBased()->SetEase(Ease::Linear);  // 4 units at 2 per second
  Frames(64);
  EXPECT_FLOAT_EQ(value, 3);
  EXPECT_FLOAT_EQ(fast->Duration(), 2);
  Frames(64);
  EXPECT_EQ(value, 5);
  EXPECT_TRUE(fast->IsComplete());
}

TEST_F(TweenTest, PausePlayRewindRestartAndComplete) {
  auto t = ValueTo(1, 1)->SetEase(Ease::Linear)->SetAutoKill(false)->OnComplete(Record("complete"));
  Frames(16);
  t->Pause();
  Frames(16);
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_FALSE(t->IsPlaying());
  t->Play();
  Frames(16);
  EXPECT_FLOAT_EQ(value, 0.5f);
  // Rewind writes the start value at once and leaves the tween stopped, so the next 8 frames
  // change nothing. Restart then begins at frame 56, which puts completion at 56 + 64 = 120.
  t->Rewind();
  EXPECT_EQ(value, 0);
  Frames(8);
  EXPECT_EQ(value, 0);
  t->Restart();
  Frames(64);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(calls, (Calls{"complete@120"}));
  // Without autoKill the tween stays, complete, and can be played again.
  EXPECT_TRUE(t->IsActive());
  EXPECT_FALSE(t->IsPlaying());
  t->Restart();
  Frames(32);
  EXPECT_FLOAT_EQ(value, 0.5f);
  t->Kill();
  EXPECT_FALSE(t->IsActive());
  // A killed tween can't be revived: Restart has no effect and the value keeps its 0.5.
  t->Restart();
  Frames(8);
  EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, CompleteOnAnEndlessTweenFinishesTheLoopUnderWay) {
  auto t = ValueTo(1, 1)->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Yoyo)->OnComplete(Record("complete"));
  Frames(80);  // in the second loop, heading back
  // Complete acts at once, without a frame. The second Yoyo loop heads back to the start, so its
  // end is 0, not 1.
  t->Complete();
  EXPECT_EQ(value, 0);
  EXPECT_EQ(calls, (Calls{"complete@80"}));
  EXPECT_FALSE(t->IsActive());
  // Completing a tween that has not started yet takes its start value and goes to the end.
  value = 4;
  auto fresh = ValueTo(9, 1)->OnStart(Record("start"));
  fresh->Complete();
  EXPECT_EQ(value, 9);
  EXPECT_EQ(calls.back(), "start@80");
}

TEST_F(TweenTest, AThrowingSetterIsLoggedAndEndsItsTweenWithoutCallbacks) {
  Debug::SetEcho(false);
  int sets = 0;
  auto t = Tween::To([] { return 0.0f; },
                     [&sets](float) {
                       // The first two writes succeed and the third throws. Ten frames are
                       // stepped, so a count of 3 shows that the setter is left alone afterwards,
                       // and neither OnComplete nor OnKill runs.
                       if (++sets == 3) throw std::runtime_error("setter boom");
                     },
                     1, 1)
               ->OnComplete(Record("complete"))
               ->OnKill(Record("kill"));
  Frames(10);
  EXPECT_EQ(sets, 3);
  EXPECT_FALSE(t->IsActive());
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(Debug::CapturedContains("setter boom"));
  Debug::SetEcho(true);
}

TEST_F(TweenTest, AnEndlessTweenOfNoLengthPlaysOnce) {
  // With zero length and endless loops there would be no last loop to reach; the tween ends after
  // one pass instead of spinning.
  auto t = ValueTo(5, 0)->SetLoops(-1)->OnComplete(Record("complete"));
  Frames(1);
  EXPECT_EQ(value, 5);
  EXPECT_EQ(calls, (Calls{"complete@1"}));
  EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, AKilledTweenLetsGoOfCallbacksThatHoldItsHandle) {
  std::weak_ptr<Tween> watch;
  {
    TweenPtr self = ValueTo(1, 0.25f);
    // The callback owns a handle to the tween that owns the callback, a reference cycle. The tween
    // can be freed only if its callbacks are dropped when it ends, at frame 16.
    self->OnComplete([self] { EXPECT_TRUE(self->IsComplete()); });
    watch = self;
  }
  Frames(8);
  EXPECT_FALSE(watch.expired());  // held by the runner and by its own callback
  Frames(8);
  EXPECT_TRUE(watch.expired());
}

TEST_F(TweenTest, ACustomCurveShapesTheTweenAndAThrowingOneFallsBackToLinear) {
  Debug::SetEcho(false);
  ValueTo(8, 1)->SetEase([](float t) { return t * t * t; });
  float other = 0;
  // The body only throws, so without the explicit return type the lambda would return void and not
  // fit a float curve.
  FloatTo(other, 1, 1)->SetEase([](float) -> float { throw std::runtime_error("curve boom"); });
  Frames(32);
  EXPECT_FLOAT_EQ(value, 1);
  EXPECT_FLOAT_EQ(other, 0.5f);
  EXPECT_TRUE(Debug::CapturedContains("curve boom"));
  Debug::SetEcho(true);
}

TEST_F(TweenTest, AnEndlessTweenCompletedByHandIsEndlessAgainAfterARestart) {
  // Auto-kill is off so that Restart still works after Complete. A loop takes 32 frames, and 144 /
  // 32 = 4.5 loops leave the value at 0.5; had Complete cut the loop count for good, the tween
  // would have stopped by then.
  auto t = ValueTo(1, 0.5f)->SetEase(Ease::Linear)->SetLoops(-1)->SetAutoKill(false);
  Frames(40);
  t->Complete();
  EXPECT_EQ(value, 1);
  t->Restart();
  Frames(144);  // four loops and a half
  EXPECT_TRUE(t->IsPlaying());
  EXPECT_FLOAT_EQ(value, 0.5f);
}
