/*
 * Drives UI tweens frame by frame and checks which hooks run, in what order and with what blend
 * value. A recording tween covers the shared play logic: normal, skipped, automatic, interrupted
 * and zero-length plays. The colour and position tweens are then checked by the state they leave
 * on their objects. Most of the timing rests on frames of 1/64 s, and on whether the object was
 * enabled in the current frame, because a play started in that frame is put off until the next
 * one.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "foundation/uitween/UiLerpColor.h"
#include "foundation/uitween/UiLerpPosition.h"
#include "foundation/uitween/UiLerpRectTransformPosition.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Log = std::vector<std::string>;

namespace {
// Three significant digits keep the log entries short and stable, so 0.25 is logged as "0.25" and
// 10 as "10".
std::string F(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3g", static_cast<double>(v));
  return buf;
}

// Keys at (0, 0) and (1, 1) with slopes of 1 give a straight line, so a logged alpha equals the
// fraction of the duration that has passed.
const AnimationCurve kLinear{{0, 0, 1, 1}, {1, 1, 1, 1}};

// A tween of one float that records every hook in order.
class Probe : public UILerpAnimationTemplate<float> {
 public:
  Log log;
  float value = 0;
  float target = 10;

 protected:
  void OnSequenceStart(bool fwd) override { log.push_back(std::string("start ") + (fwd ? "fwd" : "back")); }
  // Logs the current value and not the direction, which shows when the start value was read: a
  // play that begins from 2.5 logs "from 2.5".
  float GetFrom(bool) override {
    log.push_back("from " + F(value));
    return value;
  }
  float GetTo(bool fwd) override {
    log.push_back(std::string("to ") + (fwd ? "fwd" : "back"));
    return target;
  }
  void OnBegin(const float& from, bool) override { log.push_back("begin " + F(from)); }
  void OnTransition(const float& from, const float& to, float alpha, bool) override {
    log.push_back("step " + F(alpha));
    // Clamping keeps the value between both ends even for a curve that rises above 1, while the
    // log still holds the alpha as it was passed in.
    value = from + (to - from) * engine::Mathf::Clamp01(alpha);
  }
  void OnEnd(const float& to, bool) override { log.push_back("end " + F(to)); }
};
}  // namespace

class UiLerpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Some tests provoke errors and warnings on purpose. Echo is a static setting that outlives
    // the fixture, so TearDown has to turn it on again.
    engine::Debug::SetEcho(false);
    go = GameObject::CreateUI("Tweened");
  }
  void TearDown() override { engine::Debug::SetEcho(true); }
  // Two frames of 1/64 s per play.
  Probe* MakeProbe(GameObject* on) {
    auto* p = on->AddComponent<Probe>();
    p->AniTime = 2.0f / 64;
    p->Curve = kLinear;
    return p;
  }

  engine::Engine eng;
  GameObject* go = nullptr;
};

TEST_F(UiLerpTest, APlayStepsOncePerFrameThenEndsWithAlphaOne) {
  auto* p = MakeProbe(go);
  // Gets past the frame in which the component was enabled. Without this step the play would wait
  // a frame and the log would still be empty after the call.
  eng.Step();
  p->Play(true, false);
  EXPECT_EQ(p->log, (Log{"start fwd", "from 0", "to fwd", "begin 0", "step 0"})) << "the first step runs in the call";
  eng.Step();
  eng.Step();
  EXPECT_EQ(p->log, (Log{"start fwd", "from 0", "to fwd", "begin 0", "step 0", "step 0.5", "step 1", "end 10"}));
  EXPECT_EQ(p->value, 10);
  p->log.clear();
  eng.RunFor(0.5);
  EXPECT_TRUE(p->log.empty());
}

TEST_F(UiLerpTest, AutoPlayStartsOnEnableAfterOneFrame) {
  // The object is inactive while the probe is added, so _autoPlay is already set when the
  // component is enabled.
  go->SetActive(false);
  auto* p = MakeProbe(go);
  p->_autoPlay = true;
  eng.Step();
  go->SetActive(true);
  EXPECT_TRUE(p->log.empty()) << "the play started in the enabling frame waits one frame";
  // Set between enabling and the first step: the later "from 4" proves that the start value is
  // read when the play really begins.
  p->value = 4;
  eng.Step();
  EXPECT_EQ(p->log, (Log{"start fwd", "from 4", "to fwd", "begin 4", "step 0"}));
  eng.RunFor(0.1);
  EXPECT_EQ(p->log.back(), "end 10");

  p->log.clear();
  go->SetActive(false);
  go->SetActive(true);
  eng.Step();
  EXPECT_EQ(p->log.front(), "start fwd") << "every enabling plays again";
}

TEST_F(UiLerpTest, ZeroDurationEndsInTheFirstStep) {
  auto* p = MakeProbe(go);
  p->AniTime = 0;
  eng.Step();
  p->Play(false, false);
  // No "step 0" appears. A duration of zero goes straight to alpha 1 and the end, all within the
  // call.
  EXPECT_EQ(p->log, (Log{"start back", "from 0", "to back", "begin 0", "step 1", "end 10"}));
}

TEST_F(UiLerpTest, TimeScaleZeroHoldsTheBlendUntilTimeRunsAgain) {
  auto* p = MakeProbe(go);
  eng.Step();
  p->Play(true, false);
  eng.Step();
  // The play is halfway, one of its two frames done. The hook still runs in each stopped frame but
  // repeats 0.5; a single frame at scale 1 then completes the blend.
  engine::Time::timeScale = 0;
  eng.Step();
  eng.Step();
  eng.Step();
  EXPECT_EQ(p->log, (Log{"start fwd", "from 0", "to fwd", "begin 0", "step 0", "step 0.5", "step 0.5", "step 0.5",
                         "step 0.5"}));
  engine::Time::timeScale = 1;
  eng.Step();
  EXPECT_EQ(p->log.back(), "end 10");
}

TEST_F(UiLerpTest, SkippingAppliesTheEndStateAtOnceOrAFrameLaterInTheEnablingFrame) {
  auto* p = MakeProbe(go);
  eng.Step();
  p->Play(true, true);
  EXPECT_EQ(p->log, (Log{"from 0", "to fwd", "start fwd", "begin 0", "step 1", "to fwd", "end 10"}))
      << "values before the start hook; the end value taken anew";
  p->log.clear();
  p->Play(false, true);
  // A backward skip takes its end value from GetFrom instead of GetTo, hence the second "from"
  // entry. It reads 10 because the step at alpha 1 has already set the value.
  EXPECT_EQ(p->log, (Log{"from 10", "to back", "start back", "begin 10", "step 1", "from 10", "end 10"}));

  auto* late = GameObject::CreateUI("Late");
  auto* q = MakeProbe(late);
  q->Play(true, true);
  EXPECT_TRUE(q->log.empty());
  eng.Step();
  EXPECT_EQ(q->log, (Log{"from 0", "to fwd", "start fwd", "begin 0", "step 1", "to fwd", "end 10"}));
}

TEST_F(UiLerpTest, ANewPlayStopsTheRunningOneWithoutItsEnd) {
  auto* p = MakeProbe(go);
  // Four frames per play make each step 0.25, so the first play is stopped at 0 + 10 * 0.25 = 2.5.
  // The second starts from there, and "end 10" never shows up.
  p->AniTime = 4.0f / 64;
  eng.Step();
  p->Play(true, false);
  eng.Step();
  p->target = -10;
  p->Play(false, false);
  eng.RunFor(0.2);
  EXPECT_EQ(p->log, (Log{"start fwd", "from 0", "to fwd", "begin 0", "step 0", "step 0.25", "start back", "from 2.5",
                         "to back", "begin 2.5", "step 0", "step 0.25", "step 0.5", "step 0.75", "step 1", "end -10"}));
}

TEST_F(UiLerpTest, DefaultCurveIsAFastEaseOutThatOvershootsSlightly) {
  const AnimationCurve curve = UiLerpAnimationInternal::UiLerpAnimationBase::DefaultCurve();
  EXPECT_EQ(curve.Evaluate(0), 0);
  EXPECT_NEAR(curve.Evaluate(0.15f), 0.729f, 1e-6f);
  EXPECT_EQ(curve.Evaluate(1), 1);
  EXPECT_EQ(curve.Evaluate(-3), 0) << "ends are held";
  EXPECT_EQ(curve.Evaluate(3), 1);
  float peak = 0;
  // Samples in steps of 0.001 to find the highest point, which must lie above 1 but by less than
  // 0.005.
  for (int i = 0; i <= 1000; ++i) peak = std::max(peak, curve.Evaluate(i / 1000.0f));
  EXPECT_GT(peak, 1.0f);
  EXPECT_LT(peak, 1.005f);
  EXPECT_GT(curve.Evaluate(0.7f), 1.0f);
  EXPECT_LT(curve.Evaluate(0.5f), 1.0f);
}

TEST_F(UiLerpTest, ColourBlendsToToForwardAndToFromBackward) {
  auto* image = go->AddComponent<engine::Image>();
  image->color = {0, 0, 0, 1};
  auto* tween = go->AddComponent<UiLerpColor>();
  tween->_target = image;
  tween->_from = {1, 0, 0, 1};
  tween->_to = {0, 0, 1, 0};
  tween->AniTime = 0.25f;
  eng.Step();
  tween->Play(true, false);
  // Two frames are 1/8 of the 0.25 s. A straight line would give a blue of only 0.125, so the
  // bound of 0.2 shows the fast start of the default curve.
  eng.RunFor(2.0 / 64);
  EXPECT_GT(image->color.b, 0.2f);
  EXPECT_LT(image->color.b, 1.0f);
  eng.RunFor(0.5);
  EXPECT_EQ(image->color, Color(0, 0, 1, 0)) << "the overshoot of the curve is clamped away";

  tween->Play(false, true);
  EXPECT_EQ(image->color, Color(1, 0, 0, 1));
  image->color = {0, 1, 0, 1};
  tween->Play(false, false);
  eng.RunFor(0.5);
  EXPECT_EQ(image->color, Color(1, 0, 0, 1)) << "backward blends from the current colour to _from";
}

TEST_F(UiLerpTest, PositionMovesToTheTargetAsItWasWhenThePlayStarted) {
  auto* target = GameObject::Create("Target");
  target->transform()->set_position({4, 8, 0});
  go->transform()->set_position({0, 0, 1});
  auto* tween = go->AddComponent<UiLerpPosition>();
  tween->SetTarget(target->transform());
  tween->_offset = {1, 0, 2};
  tween->AniTime = 0.25f;
  eng.Step();
  tween->Play(false, false);
  eng.Step();
  // Moved in the middle of the play. The end point was fixed at the start as (4, 8, 0) + (1, 0, 2)
  // = (5, 8, 2), so this must not change where the tween stops.
  target->transform()->set_position({-50, -50, 0});
  eng.RunFor(0.5);
  EXPECT_EQ(go->transform()->position(), Vector3(5, 8, 2)) << "backward goes to the same end point";
}

TEST_F(UiLerpTest, RectPositionMovesToTheTargetsAnchoredXAndBottomEdge) {
  auto* parent = GameObject::CreateUI("Panel")->rectTransform();
  parent->set_sizeDelta({1080, 2160});
  auto* moving = GameObject::CreateUI("Moving", parent)->rectTransform();
  moving->set_anchoredPosition({-500, 300});
  auto* target = GameObject::CreateUI("Slot", parent)->rectTransform();
  target->set_sizeDelta({200, 100});
  target->set_anchoredPosition({120, -40});
  auto* tween = moving->gameObject()->AddComponent<UiLerpRectTransformPosition>();
  EXPECT_EQ(tween->_rt.Get(), moving) << "its own rectangle once awake";
  tween->SetTarget(target);
  tween->_offset = {10, 20, 99};
  tween->AniTime = 0.25f;
  eng.Step();
  tween->Play(true, false);
  EXPECT_EQ(moving->anchoredPosition(), Vector2(-500, 300)) << "starts where it stands";
  eng.RunFor(3.0 / 64);
  const Vector2 mid = moving->anchoredPosition();
  EXPECT_GT(mid.x, -500);
  EXPECT_LT(mid.x, 130);
  EXPECT_LT(mid.y, 300);
  eng.RunFor(0.5);
  // x is 120 + 10 = 130. The target is 100 high and centred on -40, so its bottom edge is at -90,
  // and the offset of 20 gives -70.
  EXPECT_EQ(moving->anchoredPosition(), Vector2(130, -70));
  EXPECT_EQ(moving->localPosition().z, 0) << "z is not used";
}

TEST_F(UiLerpTest, APlayWithoutItsTargetIsSkippedWithAnError) {
  auto* image = go->AddComponent<engine::Image>();
  auto* colour = go->AddComponent<UiLerpColor>();
  auto* position = go->AddComponent<UiLerpRectTransformPosition>();
  eng.Step();
  engine::Debug::ClearCapture();
  colour->Play(true, true);
  colour->Play(true, false);
  position->Play(true, false);
  eng.RunFor(1);
  // One error for each of the three plays, whether skipped or not. The image on the same object is
  // not picked up as a target by itself, so its colour stays white.
  EXPECT_EQ(engine::Debug::CountCaptured(engine::LogLevel::Error), 3);
  EXPECT_TRUE(engine::Debug::CapturedContains("UiLerpColor has no target image on 'Tweened'"));
  EXPECT_TRUE(engine::Debug::CapturedContains("UiLerpRectTransformPosition has no target rectangle"));
  EXPECT_EQ(image->color, Color::white());
}

TEST_F(UiLerpTest, APlayOnADestroyedComponentStartsNothing) {
  auto* p = MakeProbe(go);
  eng.Step();
  engine::Destroy(go);
  engine::Debug::ClearCapture();
  // The component is still called through its plain pointer after the destroy. Each call logs one
  // warning and reaches no hook.
  p->Play(true, false);
  p->Play(true, true);
  EXPECT_TRUE(p->log.empty());
  EXPECT_EQ(engine::Debug::CountCaptured(engine::LogLevel::Warning), 2);
  EXPECT_TRUE(engine::Debug::CapturedContains("Object already destroyed"));
}
