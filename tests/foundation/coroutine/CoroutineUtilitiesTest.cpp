/*
 * Checks helpers that keep a coroutine in a slot and stop it when another is started there,
 * together with a stoppable wrapper, callback waits and null-skipping iteration. Endless tickers
 * append numbered entries to a shared log, an engine step moves the running ones on, and the log
 * then tells which were still alive. A ticker logs entry 0 inside the start call, so x1 needs one
 * step.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "foundation/coroutine/CoroutineMananger.h"
#include "foundation/coroutine/IEnumeratorExtension.h"
#include "foundation/coroutine/StoppableCoroutine.h"
#include "foundation/coroutine/UniqueCoroutineExtension.h"

using namespace engine;
using Log = std::vector<std::string>;

namespace {
struct Host : Behaviour {};

Log& Calls() {
  static Log l;
  return l;
}

// The name is taken by value so that the coroutine frame keeps its own copy; a reference could
// dangle once the caller's temporary is gone.
Routine Ticker(std::string name) {
  for (int i = 0;; ++i) {
    Calls().push_back(name + std::to_string(i));
    co_await NextFrame{};
  }
}

// Waits for time instead of a frame, because the enumerable kind treats a sequence in a one-frame
// wait as not running. 1/64 s is over by the next step.
Routine TimedTicker(std::string name) {
  for (int i = 0;; ++i) {
    Calls().push_back(name + std::to_string(i));
    co_await WaitForSeconds{1.0 / 64};
  }
}
}  // namespace

// The log is a function static that outlives a test, so SetUp clears it. The slot starts empty
// and, declared last, is destroyed before the engine.
class CoroutineUtilitiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Calls().clear();
    a = GameObject::Create("A")->AddComponent<Host>();
    b = GameObject::Create("B")->AddComponent<Host>();
  }
  Engine eng;
  Host* a = nullptr;
  Host* b = nullptr;
  CoroutineBinderSlot slot;
};

TEST_F(CoroutineUtilitiesTest, ANewStartStopsThePreviousBeforeTheNewFirstStep) {
  UniqueCoroutineExtension::StartCoroutine(a, slot, Ticker("x"));
  ASSERT_NE(slot, nullptr);
  auto* binder = slot.get();
  eng.Step();
  UniqueCoroutineExtension::StartCoroutine(a, slot, Ticker("y"));
  EXPECT_EQ(slot.get(), binder);
  eng.Step();
  EXPECT_EQ(Calls(), (Log{"x0", "x1", "y0", "y1"}));
}

TEST_F(CoroutineUtilitiesTest, ADestroyedOwnerIsRefusedAndLeavesEverythingAsItWas) {
  UniqueCoroutineExtension::StartCoroutine(a, slot, Ticker("x"));
  auto* binder = slot.get();
  Destroy(b->gameObject());
  Debug::SetEcho(false);
  auto h = UniqueCoroutineExtension::StartCoroutine(Ref<Behaviour>(b), slot, Ticker("y"));
  Debug::SetEcho(true);
  EXPECT_FALSE(h.valid());
  EXPECT_TRUE(Debug::CapturedContains("Object already destroyed"));
  // The refusal comes before the running sequence is touched: the binder is the same one, and x
  // goes on to log x1.
  EXPECT_EQ(slot.get(), binder);
  eng.Step();
  EXPECT_EQ(Calls(), (Log{"x0", "x1"}));
}

TEST_F(CoroutineUtilitiesTest, ABinderMadeWithOneOwnerStillStopsThroughIt) {
  UniqueCoroutineExtension::StartCoroutine(a, slot, Ticker("x"));
  UniqueCoroutineExtension::StartCoroutine(b, slot, Ticker("y"));  // stops x through A, runs y on B
  UniqueCoroutineExtension::StartCoroutine(b, slot, Ticker("z"));  // asks A to stop y: y keeps running
  eng.Step();
  EXPECT_EQ(Calls(), (Log{"x0", "y0", "z0", "y1", "z1"}));
}

TEST_F(CoroutineUtilitiesTest, StopWithAnEmptySlotDoesNothingAndStopsTheRunningOne) {
  UniqueCoroutineExtension::StopCoroutine(a, slot);
  EXPECT_EQ(slot, nullptr);
  UniqueCoroutineExtension::StartCoroutine(a, slot, Ticker("x"));
  // A null owner is enough here, because the binder stops through the owner it was made with.
  UniqueCoroutineExtension::StopCoroutine(nullptr, slot);
  eng.Step();
  EXPECT_EQ(Calls(), (Log{"x0"}));
}

TEST_F(CoroutineUtilitiesTest, WithoutAnOwnerTheCoroutineManagerRunsIt) {
  UniqueCoroutineExtension::StartCoroutine(slot, Ticker("m").AsEnumerator());
  ASSERT_NE(CoroutineMananger::Ins(), nullptr);
  eng.Step();
  EXPECT_EQ(Calls(), (Log{"m0", "m1"}));
}

TEST_F(CoroutineUtilitiesTest, EnumerableKindRunsExitedOnlyWhenItStopsARunningSequence) {
  int exited = 0;
  // This is a factory, so a second start gets a fresh sequence and logs t0 again instead of going
  // on with the first one.
  auto source = [] { return TimedTicker("t").AsEnumerator(); };
  UniqueCoroutineExtension::StartCoroutine(a, slot, source, [&] { ++exited; });
  EXPECT_FALSE(UniqueCoroutineExtension::CheckStoppedOrNull(slot));
  UniqueCoroutineExtension::StartCoroutine(a, slot, source, [&] { ++exited; });
  EXPECT_EQ(exited, 1);
  eng.Step();
  EXPECT_EQ(Calls(), (Log{"t0", "t0", "t1"}));
  UniqueCoroutineExtension::StopCoroutine(a, slot);
  EXPECT_EQ(exited, 2);
  EXPECT_TRUE(UniqueCoroutineExtension::CheckStoppedOrNull(slot));

  // A sequence last waiting one frame counts as not running: it is left alone.
  CoroutineBinderSlot frameSlot;
  UniqueCoroutineExtension::StartCoroutine(a, frameSlot, [] { return Ticker("f").AsEnumerator(); }, [&] { ++exited; });
  EXPECT_TRUE(UniqueCoroutineExtension::CheckStoppedOrNull(frameSlot));
  UniqueCoroutineExtension::StopCoroutine(a, frameSlot);
  EXPECT_EQ(exited, 2);
  // A slot stays with the kind of binder first put in it; enumerator and enumerable starts cannot
  // share one.
  EXPECT_THROW(UniqueCoroutineExtension::StartCoroutine(a, frameSlot, Ticker("bad")), std::bad_cast);
  CoroutineBinderSlot enumeratorSlot;
  UniqueCoroutineExtension::StartCoroutine(a, enumeratorSlot, Ticker("e"));
  EXPECT_THROW(UniqueCoroutineExtension::CheckStoppedOrNull(enumeratorSlot), std::bad_cast);
}

TEST_F(CoroutineUtilitiesTest, StoppableCoroutineEndsAtItsNextStepAndItsValueIsThenAnError) {
  auto s = StoppableCoroutineExtensions::ToStoppable(Ticker("s"));
  auto h = a->StartCoroutine(s);
  eng.Step();
  // Stop takes effect when the sequence is next advanced, so the following step logs no s2 and the
  // handle finishes.
  s->Stop();
  eng.Step();
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(Calls(), (Log{"s0", "s1"}));
  EXPECT_THROW(s->Current(), std::logic_error);
}

TEST_F(CoroutineUtilitiesTest, CustomWaits) {
  a->StartCoroutine([]() -> Routine {
    const int made = Time::frameCount;
    co_await UniqueCoroutineExtension::Null(nullptr);
    Calls().push_back(Time::frameCount == made + 1 ? "one-frame" : "wrong-frame");
  }());
  // With scaled time at zero, the waits below must end by frames or callbacks alone.
  Time::timeScale = 0;
  eng.Step();
  std::function<void(int)> later;
  a->StartCoroutine([&later]() -> Routine {
    // The result arrives at once here, while the second wait hands its done function to the test
    // and stays pending until later(9) is called.
    auto now = std::make_shared<WaitForCallback<int>>([](auto done) { done(5); });
    co_await now;
    Calls().push_back("now=" + std::to_string(now->Result()));
    auto wait = std::make_shared<WaitForCallback<int>>([&later](auto done) { later = done; });
    co_await wait;
    Calls().push_back("later=" + std::to_string(wait->Result()));
  }());
  eng.Step();
  eng.Step();
  EXPECT_EQ(Calls(), (Log{"one-frame", "now=5"}));
  later(9);
  eng.Step();
  EXPECT_EQ(Calls(), (Log{"one-frame", "now=5", "later=9"}));
}

TEST(IEnumeratorExtensionTest, NotNullSkipsNullsAndToSafeMakesNullEmpty) {
  int x = 1, y = 2;
  std::vector<int*> items{&x, nullptr, &y};
  std::vector<int> seen;
  for (int* p : IEnumeratorExtension::NotNull(&items)) seen.push_back(*p);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  const std::vector<int*>* none = nullptr;
  auto lazy = IEnumeratorExtension::NotNull(none);  // nothing read yet
  // The null check happens in begin(), so making the sequence does not throw; ToSafe turns the
  // same null into an empty one.
  EXPECT_THROW(lazy.begin(), std::invalid_argument);
  EXPECT_TRUE(IEnumeratorExtension::ToSafe(none).empty());
}
