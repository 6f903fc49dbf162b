/*
 * Checks how a sequence places tweens, intervals and callbacks on one timeline and plays them,
 * including loops, nesting and killing. Each test first builds the timeline, then steps whole
 * frames of 1/64 s and compares values and the callback log with times worked out from the layout.
 * The tweens are linear, so a value directly shows how far its tween has come. A tween reads its
 * start value when the playhead reaches it, which several of the expected numbers depend on.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/log/Debug.h"
#include "engine/tween/TweenSequence.h"

using namespace engine;

class TweenSequenceTest : public TweenFixture {
 protected:
  // Sets the ease in a separate statement and returns the tween itself, so callers can go on
  // chaining or hand it to a sequence.
  std::shared_ptr<Tweener<float>> Linear(float& v, float end, float duration) {
    auto t = FloatTo(v, end, duration);
    t->SetEase(Ease::Linear);
    return t;
  }
};

TEST_F(TweenSequenceTest, AppendJoinInsertIntervalsAndCallbacksPlaceTweensInTime) {
  float x = 0, y = 0, z = 0, w = 0;
  auto seq = Tween::Sequence();
  // The length is 1 + 0.5 + 0.5 = 2 s, and the interval prepended last makes it 2.25 s. It also
  // shifts what was already placed, so the tween inserted at 0.25 s starts at 0.5 s.
  seq->Append(Linear(x, 1, 1))              // 0.25 .. 1.25 after the prepended interval
      ->AppendInterval(0.5f)                // .. 1.75
      ->Append(Linear(y, 1, 0.5f))          // 1.75 .. 2.25
      ->Join(Linear(z, 1, 0.5f))            // with y
      ->Insert(0.25f, Linear(w, 1, 0.5f))   // 0.5 .. 1.0
      ->AppendCallback(Record("callback"))  // 2.25
      ->PrependInterval(0.25f);
  seq->OnComplete(Record("complete"));
  EXPECT_FLOAT_EQ(seq->Duration(), 2.25f);
  // Expected values at a given frame. At frame 48 (0.75 s), x is (0.75 - 0.25) / 1 = 0.5 and w is
  // (0.75 - 0.5) / 0.5 = 0.5.
  struct Sample {
    int frame;
    float x, y, z, w;
  } samples[] = {
      {16, 0, 0, 0, 0},           // 0.25 s: nothing has begun
      {48, 0.5f, 0, 0, 0.5f},     // 0.75 s
      {96, 1, 0, 0, 1},           // 1.5 s: in the interval
      {128, 1, 0.5f, 0.5f, 1},    // 2.0 s
  };
  for (const auto& s : samples) {
    // Steps only the difference from the current frame, so the samples must be in ascending order.
    Frames(s.frame - Time::frameCount);
    SCOPED_TRACE("frame " + std::to_string(s.frame));
    EXPECT_FLOAT_EQ(x, s.x);
    EXPECT_FLOAT_EQ(y, s.y);
    EXPECT_FLOAT_EQ(z, s.z);
    EXPECT_FLOAT_EQ(w, s.w);
  }
  // Stops at frame 143, one short of 2.25 * 64 = 144, to show that nothing fires early.
  Frames(15);
  EXPECT_TRUE(calls.empty());
  Frames(1);
  EXPECT_EQ(calls, (Calls{"callback@144", "complete@144"}));
  EXPECT_EQ(y, 1);
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenSequenceTest, EachTweenTakesItsStartValueWhenThePlayheadReachesIt) {
  // A fade panel: in, a pause, out again.
  value = 1;
  auto seq = Tween::Sequence();
  // Both tweens are built while the value is 1. Had the second taken its start then, it would run
  // from 1 to 1 and the fade back would be lost.
  seq->Append(Linear(value, 0, 2))->AppendInterval(0.5f)->Append(Linear(value, 1, 2));
  Frames(64);
  EXPECT_FLOAT_EQ(value, 0.5f);
  // The second fade spans 2.5 to 4.5 s, so at 3.5 s it is halfway from 0 to 1.
  Frames(160);  // 3.5 s: halfway back out
  EXPECT_FLOAT_EQ(value, 0.5f);
  Frames(64);
  EXPECT_EQ(value, 1);
  EXPECT_TRUE(seq->IsComplete());
}

TEST_F(TweenSequenceTest, ALaterTweenOnTheSamePropertyIsAppliedLast) {
  float fade = 1, holo = 1;
  auto seq = Tween::Sequence();
  seq->Append(Linear(fade, 0, 2))->Insert(1, Linear(holo, 0, 1));
  // At 1.5 s fade has done three quarters of its 2 s, and holo, which began at 1 s, half of its
  // own.
  Frames(96);
  EXPECT_FLOAT_EQ(fade, 0.25f);
  EXPECT_FLOAT_EQ(holo, 0.5f);
  // Two tweens of one value overlapping in time: the one starting later wins, whatever the
  // placing order, and takes its start value from the one before.
  auto two = Tween::Sequence();
  // The tween to 10 reaches 2.5 at 0.5 s, where the one to -1 takes over. By itself the first
  // would write 3.75 at 0.75 s, so the expected 1.625 also shows which one wrote last.
  two->Insert(0.5f, Linear(value, -1, 1))->Insert(0, Linear(value, 10, 2));
  Frames(48);  // 0.75 s: the later one started at 2.5 and is a quarter of the way to -1
  EXPECT_FLOAT_EQ(value, 2.5f - 3.5f * 0.25f);
}

TEST_F(TweenSequenceTest, CallbacksAndChildrenCompleteBeforeTheSequenceInTimeOrder) {
  float a = 0, b = 0;
  auto seq = Tween::Sequence();
  seq->AppendCallback(Record("cb0"))
      ->Append(Linear(a, 1, 0.5f)->OnStart(Record("a start"))->OnComplete(Record("a done")))
      ->Join(Linear(b, 1, 0.5f)->OnComplete(Record("b done")))
      ->AppendCallback(Record("cb1"))
      ->InsertCallback(0.25f, Record("cb quarter"));
  seq->OnStart(Record("seq start"))->OnComplete(Record("seq done"));
  Frames(32);
  // The order follows time, not the order of the calls: "cb quarter" was added last but fires at
  // 0.25 * 64 = 16. Entries due at the same moment keep the order in which they were placed, and
  // the sequence's own completion comes last.
  EXPECT_EQ(calls, (Calls{"seq start@1", "cb0@1", "a start@1", "cb quarter@16", "a done@32", "b done@32",
                          "cb1@32", "seq done@32"}));
}

TEST_F(TweenSequenceTest, RestartLoopsPutEverythingBackAndFireCallbacksEveryLoop) {
  float a = 0, b = 0;
  int steps = 0;
  auto seq = Tween::Sequence();
  seq->Append(Linear(a, 1, 0.5f))->Append(Linear(b, 1, 0.5f))->AppendCallback(Record("end"));
  seq->SetLoops(3)->OnStepComplete([&steps] { ++steps; });
  // The second loop is 0.125 s old, so a is at 0.125 / 0.5 = 0.25, while b has been put back to 0
  // although its turn has not come yet.
  Frames(72);  // 1.125 s: a quarter into the second loop
  EXPECT_FLOAT_EQ(a, 0.25f);
  EXPECT_EQ(b, 0);
  Frames(120);
  EXPECT_EQ(calls, (Calls{"end@64", "end@128", "end@192"}));
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenSequenceTest, YoyoAndIncrementalLoopsOfAWholeSequence) {
  float a = 0, b = 0;
  auto yoyo = Tween::Sequence();
  yoyo->Append(Linear(a, 1, 0.5f))->Append(Linear(b, 2, 0.5f))->AppendCallback(Record("end"));
  yoyo->SetLoops(2, LoopType::Yoyo);
  float c = 0;
  auto inc = Tween::Sequence();
  inc->Append(Linear(c, 1, 0.5f))->AppendInterval(0.5f)->SetLoops(3, LoopType::Incremental);
  // The yoyo has turned at 1 s and stands at 0.75 s of its timeline, halfway through b, which
  // gives 1 of 2. The incremental one is halfway through c in its second loop: 1 from the first
  // loop plus 0.5.
  Frames(80);  // 1.25 s: the yoyo plays back through b
  EXPECT_EQ(a, 1);
  EXPECT_FLOAT_EQ(b, 1);
  EXPECT_FLOAT_EQ(c, 1.5f);
  Frames(16);  // 1.5 s: back into a
  EXPECT_EQ(b, 0);
  EXPECT_FLOAT_EQ(a, 1);
  Frames(32);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(calls, (Calls{"end@64"}));  // callbacks fire forwards only
  EXPECT_FALSE(yoyo->IsActive());
  // Frame 192 is the end of the third loop of 1 s. Each loop adds 1 to c, so it ends at 3.
  Frames(64);
  EXPECT_EQ(c, 3);
  EXPECT_FALSE(inc->IsActive());
}

TEST_F(TweenSequenceTest, AnEndlessSequenceRunsOnUnscaledTimeAndDiesWithItsId) {
  auto seq = Tween::Sequence();
  seq->Append(Linear(value, 1, 0.5f))->SetLoops(-1, LoopType::Yoyo)->SetUpdate(true)->SetId("DeployArrow3");
  Time::timeScale = 0;
  // With the time scale at 0 only unscaled time advances. 48 frames are 0.75 s, halfway back on
  // the second, reversed loop.
  Frames(48);
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_EQ(Tween::Kill("DeployArrow3"), 1);
  Frames(8);
  EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenSequenceTest, SequencesNestAndAKilledChildIsSkipped) {
  float a = 0, b = 0, c = 0;
  auto inner = Tween::Sequence();
  inner->Append(Linear(a, 1, 0.5f))->Append(Linear(b, 1, 0.5f));
  auto skipped = Linear(c, 1, 0.5f);
  auto outer = Tween::Sequence();
  // One loop lasts 0.25 + 1 = 1.25 s. The joined tween shares the start of the inner sequence at
  // 0.25 s.
  outer->AppendInterval(0.25f)->Append(inner)->Join(skipped)->SetLoops(2);
  // Killed only after it was placed, so the sequence still holds it and has to pass over it.
  skipped->Kill();
  Frames(64);  // 1 s: the inner sequence is halfway through b
  EXPECT_EQ(a, 1);
  EXPECT_FLOAT_EQ(b, 0.5f);
  EXPECT_EQ(c, 0);
  // 1.5 s is 0.25 s into the second loop, just where the inner sequence begins, so both of its
  // values must be back at 0.
  Frames(32);  // 1.5 s: second loop, inner back at the start of a
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  Frames(64);
  EXPECT_EQ(b, 1);
  EXPECT_FALSE(outer->IsActive());
}

TEST_F(TweenSequenceTest, RefusesTweensItCannotOwnWithAWarning) {
  // Keeps the expected warnings out of the test output; the last line turns the echo on again for
  // later tests.
  Debug::SetEcho(false);
  auto running = ValueTo(1, 1);
  Frames(1);
  float v = 0;
  auto endless = Linear(v, 1, 0.5f);
  endless->SetLoops(-1);
  auto seq = Tween::Sequence();
  // The running tween and the null are refused and leave no gap. The endless one is accepted but
  // plays once, hence one entry and a length of 0.5 s.
  seq->Append(running)->Append(nullptr)->Append(endless);
  EXPECT_EQ(seq->size(), 1u);
  EXPECT_FLOAT_EQ(seq->Duration(), 0.5f);
  EXPECT_TRUE(Debug::CapturedContains("a tween that already started"));
  EXPECT_TRUE(Debug::CapturedContains("an endless tween plays once"));
  Frames(40);
  EXPECT_EQ(v, 1);
  EXPECT_FALSE(seq->IsActive());
  EXPECT_TRUE(running->IsActive());
  Debug::SetEcho(true);
}

TEST_F(TweenSequenceTest, KillingWithCompleteRunsEveryCallbackOnTheWay) {
  auto seq = Tween::Sequence();
  seq->AppendInterval(1)->AppendCallback(Record("cb"))->Append(Linear(value, 4, 1));
  seq->OnComplete(Record("done"));
  // The playhead is only at 0.125 s, so both the callback at 1 s and the last tween still lie
  // ahead.
  Frames(8);
  seq->Kill(true);
  EXPECT_EQ(value, 4);
  // Completing passes over the rest of the timeline inside the Kill call, so both entries carry
  // frame 8.
  EXPECT_EQ(calls, (Calls{"cb@8", "done@8"}));
}
