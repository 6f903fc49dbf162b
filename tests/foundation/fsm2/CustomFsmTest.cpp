/*
 * Drives a CustomFsm whose states append "name.step" strings to a log on the Unit component, then
 * compares that log with the exact order expected. Begin and Change run a state's first steps
 * before they return, and each eng.Step() after that resumes the running sequences by one frame. A
 * test injects a transition by putting a lambda in onUpdate, which the current state's next Update
 * takes and runs. Most tests clear the log after setup, so that the expected list holds just the
 * steps under test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "foundation/fsm2/CustomFsm.h"

namespace {

class Unit;
using UnitState = Tavik::CustomFsmBase<Unit>;

class Unit : public engine::Behaviour {
 public:
  Tavik::CustomFsm<Unit> fsm{this};
  std::vector<std::string> log;
  // Run by the current state's next Update, then cleared.
  std::function<void(UnitState&)> onUpdate;
};

class Other : public engine::Behaviour {};

// A state that logs its steps under its name and runs the unit's hook from Update.
class Logged : public UnitState {
 public:
  int updates = 0;

 protected:
  virtual const char* Name() const = 0;
  void Begin() override { Log("Begin"); }
  void End() override { Log("End"); }
  void Update() override {
    ++updates;
    Log("Update");
    // Own() is null for a machine that was never given a component, so both the hook and the log
    // are skipped then.
    if (auto* own = Own(); own && own->onUpdate) {
      // The hook is moved out and cleared before it runs, because a transition inside it can call
      // Update again on this same object. With the hook still set, a self transition would ask for
      // itself without end.
      auto hook = std::move(own->onUpdate);
      own->onUpdate = nullptr;
      hook(*this);
      // Logged after the hook returns, which shows that a state replaced in the middle of its
      // Update still finishes that call.
      Log("Update rest");
    }
  }
  void Log(const std::string& step) {
    if (auto* own = Own()) own->log.push_back(std::string(Name()) + "." + step);
  }

 public:
  // Public so that the test lambdas, which stand outside the state classes, can request a
  // transition.
  template <typename S>
  S* Ask() {
    return this->template ChangeState<S>();
  }
};

class StateA : public Logged {
  const char* Name() const override { return "A"; }
};
class StateB : public Logged {
  const char* Name() const override { return "B"; }

 public:
  engine::Routine Enter() override {
    Log("Enter1");
    // Splits the entry in two: Enter1 is logged in the call that starts the state, Enter2 one
    // frame later, if the sequence still runs.
    co_await engine::NextFrame{};
    Log("Enter2");
  }
};
class StateC : public Logged {
  const char* Name() const override { return "C"; }
};
class DerivedA : public StateA {};
// Asks for B from its own Begin.
class Hasty : public Logged {
  const char* Name() const override { return "H"; }
  void Begin() override {
    Log("Begin");
    Ask<StateB>();
  }
};

class CustomFsmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetEcho(false);
    // Captured messages are counted in one of the tests, so those left by an earlier test have to
    // go.
    engine::Debug::ClearCapture();
    unit = engine::GameObject::Create("unit")->AddComponent<Unit>();
  }
  void TearDown() override { engine::Debug::SetEcho(true); }
  using Log = std::vector<std::string>;
  engine::Engine eng;
  Unit* unit = nullptr;
};

TEST_F(CustomFsmTest, BeginRunsTheFirstStepsInsideTheCall) {
  unit->fsm.Begin<StateA>(unit);
  EXPECT_EQ(unit->log, (Log{"A.Begin", "A.Update"}));
  EXPECT_TRUE(unit->fsm.IsState<StateA>());
  EXPECT_EQ(unit->fsm.GetCurrentState()->Own(), unit);
  EXPECT_EQ(unit->fsm.Owner(), unit);
  eng.Step();
  eng.Step();
  EXPECT_EQ(unit->log, (Log{"A.Begin", "A.Update", "A.Update", "A.Update"}));
}

// The nested call logs A.End through B.Update before the hook returns, and "A.Update rest" comes
// last.
TEST_F(CustomFsmTest, TransitionFromUpdateRunsInsideThatUpdate) {
  unit->fsm.Begin<StateA>(unit);
  unit->log.clear();
  unit->onUpdate = [](UnitState& s) { static_cast<StateA&>(s).Ask<StateB>(); };
  eng.Step();
  EXPECT_EQ(unit->log, (Log{"A.Update", "A.End", "B.Begin", "B.Enter1", "B.Update", "A.Update rest"}));
  EXPECT_TRUE(unit->fsm.IsState<StateB>());
  unit->log.clear();
  eng.Step();
  EXPECT_EQ(unit->log, (Log{"B.Enter2", "B.Update"}));  // routines resume in start order
  unit->log.clear();
  eng.Step();
  EXPECT_EQ(unit->log, (Log{"B.Update"}));  // A's update sequence is never resumed
}

// The hook is already cleared when the second A.Update runs, so it logs a single line. The next
// step shows one A.Update, not two: the first sequence is gone.
TEST_F(CustomFsmTest, SelfTransitionEndsAndBeginsAgain) {
  unit->fsm.Begin<StateA>(unit);
  unit->log.clear();
  unit->onUpdate = [](UnitState& s) { static_cast<StateA&>(s).Ask<StateA>(); };
  eng.Step();
  EXPECT_EQ(unit->log, (Log{"A.Update", "A.End", "A.Begin", "A.Update", "A.Update rest"}));
  unit->log.clear();
  eng.Step();
  EXPECT_EQ(unit->log, (Log{"A.Update"}));
}

TEST_F(CustomFsmTest, TwoTransitionsInOneUpdate) {
  unit->fsm.Begin<StateA>(unit);
  unit->log.clear();
  unit->onUpdate = [](UnitState& s) {
    auto& a = static_cast<StateA&>(s);
    a.Ask<StateB>();
    // By now B is current, yet the request still comes from the A object. It ends B and starts C.
    a.Ask<StateC>();
  };
  eng.Step();
  EXPECT_EQ(unit->log, (Log{"A.Update", "A.End", "B.Begin", "B.Enter1", "B.Update", "B.End", "C.Begin", "C.Update",
                            "A.Update rest"}));
  EXPECT_TRUE(unit->fsm.IsState<StateC>());
  unit->log.clear();
  eng.Step();
  EXPECT_EQ(unit->log, (Log{"C.Update"}));  // B's entry sequence was stopped too
}

TEST_F(CustomFsmTest, TransitionAskedInBeginKeepsTheAskersSequences) {
  unit->fsm.Begin<Hasty>(unit);
  // B is started in full inside H.Begin. When that call returns, the outer start of H carries on
  // and reaches H.Update, although H has already ended.
  EXPECT_EQ(unit->log, (Log{"H.Begin", "H.End", "B.Begin", "B.Enter1", "B.Update", "H.Update"}));
  EXPECT_TRUE(unit->fsm.IsState<StateB>());
  unit->log.clear();
  eng.Step();
  EXPECT_EQ(unit->log, (Log{"H.Update"}));  // B stays current while H's Update runs
}

TEST_F(CustomFsmTest, IsStateIsTheExactClass) {
  unit->fsm.Begin<DerivedA>(unit);
  EXPECT_TRUE(unit->fsm.IsState<DerivedA>());
  EXPECT_FALSE(unit->fsm.IsState<StateA>());
}

TEST_F(CustomFsmTest, CachedStatesKeepTheirFields) {
  unit->fsm.Begin<StateA>(unit);
  auto* a = static_cast<StateA*>(unit->fsm.GetCurrentState());
  eng.Step();
  // One update comes from Begin and one from the step. Returning to A later adds the third on the
  // same object, so neither the pointer nor the counter was renewed.
  EXPECT_EQ(a->updates, 2);
  unit->fsm.Change<StateC>();
  EXPECT_FALSE(a->isActive());
  unit->fsm.Change<StateA>();
  EXPECT_EQ(unit->fsm.GetCurrentState(), a);
  EXPECT_EQ(a->updates, 3);
}

TEST_F(CustomFsmTest, ChangeBeforeBeginHasNoComponent) {
  Tavik::CustomFsm<Unit> loose;
  loose.Change<StateA>();
  EXPECT_TRUE(loose.IsState<StateA>());
  // With a null owner the states write no log, so the test reads the captured warnings instead.
  EXPECT_EQ(loose.GetCurrentState()->Own(), nullptr);
  EXPECT_EQ(engine::Debug::CountCaptured(engine::LogLevel::Warning), 2);
  EXPECT_TRUE(engine::Debug::CapturedContains("Object already destroyed"));
}

TEST_F(CustomFsmTest, ComponentOfAnotherTypeIsRefused) {
  auto* other = unit->gameObject()->AddComponent<Other>();
  Tavik::CustomFsm<Unit> fsm;
  EXPECT_THROW(fsm.Begin<StateA>(other), InvalidCastException);
}

TEST_F(CustomFsmTest, DeactivationStopsTheStatesWithoutEnd) {
  unit->fsm.Begin<StateA>(unit);
  unit->gameObject()->SetActive(false);
  unit->gameObject()->SetActive(true);
  // Cleared after the object is active again, so an empty log means that reactivation does not
  // restart the sequences.
  unit->log.clear();
  eng.Step();
  eng.Step();
  EXPECT_TRUE(unit->log.empty());
}

TEST_F(CustomFsmTest, MachineGoneStopsItsSequences) {
  auto fsm = std::make_unique<Tavik::CustomFsm<Unit>>(unit);
  fsm->Begin<StateB>(unit);
  // At this point B still has Enter2 and its next Update pending. Neither may run once the machine
  // is destroyed, though the unit lives on.
  fsm.reset();
  unit->log.clear();
  eng.Step();
  eng.Step();
  EXPECT_TRUE(unit->log.empty());
}

}  // namespace
