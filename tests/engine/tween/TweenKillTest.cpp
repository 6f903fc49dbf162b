/*
 * Covers the ways a tween can end early: by id, by target, all at once, with completion first,
 * through the destruction of its target, and with its engine. The tests advance time in frames of
 * 1/64 s, then compare the frozen values and the log of callbacks, whose tags give the frame. A
 * plain kill fires OnKill but not OnComplete, a kill with completion fires both in the order
 * complete, kill, and destruction of the target or engine fires neither.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenSequence.h"

using namespace engine;

class TweenKillTest : public TweenFixture {};

TEST_F(TweenKillTest, KillByIdStopsEveryTweenWithThatIdWhereItIs) {
  float a = 0, b = 0, c = 0;
  FloatTo(a, 1, 1)->SetEase(Ease::Linear)->SetId("IdleMove")->OnKill(Record("kill a"))->OnComplete(Record("done a"));
  FloatTo(b, 1, 1)->SetEase(Ease::Linear)->SetId("IdleMove")->OnKill(Record("kill b"));
  // The longer id guards against matching by prefix: killing "IdleMove" must leave this tween
  // running.
  FloatTo(c, 1, 1)->SetEase(Ease::Linear)->SetId("IdleMove2");
  Frames(16);
  EXPECT_TRUE(Tween::IsTweening("IdleMove"));
  EXPECT_EQ(Tween::Kill("IdleMove"), 2);
  EXPECT_FALSE(Tween::IsTweening("IdleMove"));
  EXPECT_EQ(Tween::Kill("IdleMove"), 0);
  Frames(16);
  // The killed tweens stay at 16/64 = 0.25, while c goes on to 32/64 = 0.5.
  EXPECT_FLOAT_EQ(a, 0.25f);
  EXPECT_FLOAT_EQ(b, 0.25f);
  EXPECT_FLOAT_EQ(c, 0.5f);
  EXPECT_EQ(calls, (Calls{"kill a@16", "kill b@16"}));
  EXPECT_EQ(Tween::ActiveCount(), 1);
}

TEST_F(TweenKillTest, KillWithCompleteRunsToTheEndFirst) {
  const std::string id = std::string("ReadyText") + "7";
  // An endless yoyo has no natural end, so completing it has to settle on a value: the end value
  // 1, not the start.
  ValueTo(1, 1)->SetId(id)->SetLoops(-1, LoopType::Yoyo)->OnComplete(Record("complete"))->OnKill(Record("kill"));
  Frames(16);
  EXPECT_EQ(Tween::Kill(id, true), 1);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(calls, (Calls{"complete@16", "kill@16"}));
}

TEST_F(TweenKillTest, ACallbackMayKillOtherTweensAndStartNewOnesDuringThePass) {
  float a = 0, b = 0, c = 0;
  // This tween ends in frame 16 (0.25 s), so its callback kills one tween and adds another while
  // the engine is still going through the tweens.
  FloatTo(a, 1, 0.25f)->OnComplete([&] {
    Tween::Kill("victim");
    FloatTo(c, 1, 1)->SetEase(Ease::Linear);
  });
  FloatTo(b, 1, 1)->SetId("victim");
  Frames(16);
  // Read after the frame, so the check holds whether or not b was moved in frame 16 before the
  // kill.
  const float bAtKill = b;
  EXPECT_EQ(c, 0);  // made during frame 16: moves from frame 17 on
  Frames(1);
  EXPECT_EQ(b, bAtKill);
  EXPECT_FLOAT_EQ(c, 1.0f / 64);
}

TEST_F(TweenKillTest, KillTargetMatchesTheObjectItselfOnly) {
  auto* go = GameObject::Create("Icon");
  Transform* tr = go->transform();
  Tween::LocalMoveY(tr, 1, 1)->SetEase(Ease::Linear);
  // The second tween is bound to the GameObject and the first to its Transform. They belong
  // together but count as different targets.
  ValueTo(1, 1)->SetTarget(go);
  Frames(16);
  EXPECT_TRUE(Tween::IsTweeningTarget(tr));
  EXPECT_EQ(Tween::KillTarget(tr), 1);
  EXPECT_FALSE(Tween::IsTweeningTarget(tr));
  EXPECT_TRUE(Tween::IsTweeningTarget(go));
  Frames(16);
  EXPECT_FLOAT_EQ(tr->localPosition().y, 0.25f);
  // This tween keeps the default ease, so only a bound is checked; the point is that it was still
  // running.
  EXPECT_GT(value, 0.5f);
  EXPECT_EQ(Tween::KillTarget(go, true), 1);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(Tween::KillTarget(nullptr), 0);
}

TEST_F(TweenKillTest, ADestroyedTargetEndsItsTweensWithoutAnyCallback) {
  auto* go = GameObject::Create("Enemy");
  int writes = 0;
  auto move = Tween::LocalMoveX(go->transform(), 5, 1)
                  ->OnUpdate([&writes] { ++writes; })
                  ->OnComplete(Record("complete"))
                  ->OnKill(Record("kill"));
  // Writes to a plain float and is tied to the object by SetTarget alone, which must be enough to
  // end it along with the object.
  auto generic = ValueTo(1, 1)->SetTarget(go)->OnKill(Record("kill generic"));
  Frames(8);
  const float atDestroy = value;
  Destroy(go);
  Frames(1);
  EXPECT_FALSE(move->IsActive());
  EXPECT_FALSE(generic->IsActive());
  EXPECT_EQ(move->target(), nullptr);
  // One update for each of the 8 frames before the destruction and none in the frame after it.
  EXPECT_EQ(writes, 8);
  EXPECT_EQ(value, atDestroy);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(Tween::ActiveCount(), 0);
  // Well past the 1 s the tweens would have lasted, so a late completion would show up in the log.
  Frames(100);
  EXPECT_TRUE(calls.empty());
}

TEST_F(TweenKillTest, ATargetDestroyedByACallbackInTheSameFrameIsNotTouchedAgain) {
  auto* go = GameObject::Create("Hero");
  float other = 0;
  // Created before the move, this tween finishes in frame 16 and destroys the object while the
  // move is still due to run.
  FloatTo(other, 1, 0.25f)->OnComplete([go] { Destroy(go); });
  auto move = Tween::LocalMoveY(go->transform(), 1, 1)->OnComplete(Record("complete"));
  Frames(16);
  EXPECT_FALSE(move->IsActive());
  Frames(64);
  EXPECT_TRUE(calls.empty());
}

TEST_F(TweenKillTest, IdsAndTargetsOfTweensInsideASequenceDoNotCount) {
  auto* go = GameObject::Create("Banner");
  auto seq = Tween::Sequence();
  // Once appended, the move is driven by the sequence, so lookups by its own id or target find
  // nothing and only the sequence counts as active.
  seq->Append(Tween::LocalMoveX(go->transform(), 1, 1)->SetId("inner"))->SetId("outer");
  Frames(8);
  EXPECT_EQ(Tween::Kill("inner"), 0);
  EXPECT_EQ(Tween::KillTarget(go->transform()), 0);
  EXPECT_EQ(Tween::ActiveCount(), 1);
  EXPECT_EQ(Tween::Kill("outer"), 1);
  const float x = go->transform()->localPosition().x;
  Frames(8);
  EXPECT_EQ(go->transform()->localPosition().x, x);
}

TEST_F(TweenKillTest, KillAllKillsEveryLiveTween) {
  float a = 0;
  FloatTo(a, 1, 1)->OnKill(Record("kill a"));
  ValueTo(1, 1)->OnComplete(Record("complete"));
  Frames(4);
  EXPECT_EQ(Tween::KillAll(), 2);
  EXPECT_EQ(calls, (Calls{"kill a@4"}));
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

// Uses no fixture, because the engine has to be destroyed inside the test. The log and the value
// are declared outside its scope, so they outlive it and can be inspected afterwards.
TEST(TweenEngineEndTest, TweensEndSilentlyWithTheirEngine) {
  std::vector<std::string> log;
  float v = 0;
  {
    Engine eng;
    Tween::To([&v] { return v; }, [&v](float x) { v = x; }, 1, 1)
        ->OnKill([&log] { log.push_back("kill"); })
        ->OnComplete([&log] { log.push_back("complete"); });
    eng.Step();
  }
  EXPECT_TRUE(log.empty());
  // Shows that the tween really ran before the engine went away.
  EXPECT_GT(v, 0);
}

TEST_F(TweenKillTest, ASequenceGoesOnWhenTheTargetOfOneOfItsTweensIsDestroyed) {
  auto* crate = GameObject::Create("Crate");
  auto seq = Tween::Sequence();
  seq->Append(Tween::LocalMoveX(crate->transform(), 4, 0.5f)->OnComplete(Record("move done")))
      ->Append(ValueTo(1, 0.5f)->SetEase(Ease::Linear))
      ->AppendCallback(Record("end"));
  // The move is cut off at 0.125 s but keeps its 0.5 s slot: the second tween still runs from
  // frame 32 to 64, and "end" comes at frame 64. "move done" is never logged.
  Frames(8);
  Destroy(crate);
  Frames(64);  // the crate's memory is freed at the end of the frame: any write would be caught
  EXPECT_EQ(value, 1);
  EXPECT_EQ(calls, (Calls{"end@64"}));
}
