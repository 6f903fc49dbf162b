/*
 * Checks the order in which a state machine calls its states, using states that follow a script. A
 * test gives the host its rules and starts the driver coroutine; at a hook, a state logs the frame
 * number, looks up the rules for that call and makes their requests. The test steps the engine and
 * compares the whole log. Rules must be set before the start, because the first state's Begin and
 * Enter run inside it.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "foundation/fsm/ExampleFSM.h"
#include "foundation/fsm/StateMachine.h"

namespace {

using Log = std::vector<std::string>;

// What a state does at one of its steps: each letter of `actions` is a request made in order,
// "A"/"B"/"C" an Invoke of that state and "s" a Stop of the asking state.
struct Rule {
  char state;
  std::string hook;  // "Begin", "Enter", "Update" or "End"
  int call;          // the n-th call of that hook on that state, from 1
  std::string actions;
};

// The states name Host as their owner type before it is complete, so the bodies that use it come
// after its definition.
class Host;

// A state that logs "<frame> <name>.<hook>" and runs the host's rules for its steps.
template <char Name>
class Scripted : public Tavik::State<Host> {
 public:
  int begins = 0;

 protected:
  void Begin() override;
  engine::Routine Enter() override;
  void Update() override;
  void End() override;

 private:
  void Step(const char* hook);
};
using SA = Scripted<'A'>;
using SB = Scripted<'B'>;
using SC = Scripted<'C'>;

class Host : public engine::Behaviour {
 public:
  std::vector<Rule> rules;
  std::map<char, int> enterFrames;  // frames a state's Enter waits; none when absent
  Log log;
  // Keyed by state name and hook, such as "AUpdate", and kept across visits, so a rule's call
  // number counts from the start of the test.
  std::map<std::string, int> calls;
  // The addresses serve for comparison; a second entry would mean that A had been built anew.
  std::set<const void*> instancesOfA;
  // Held by pointer so that a test can destroy the machine while the driver is waiting.
  std::unique_ptr<Tavik::StateMachine<Host>> fsm;
  engine::Coroutine driver;

  void Run() {
    fsm = std::make_unique<Tavik::StateMachine<Host>>(this);
    driver = StartCoroutine(fsm->Coroutine<SA>());
  }
  void Record(char name, const std::string& hook) {
    log.push_back(std::to_string(engine::Time::frameCount) + " " + name + "." + hook);
  }
  std::string ActionsFor(char name, const std::string& hook) {
    // Counts the call even if no rule matches; the map starts a new key at 0, so the first call is
    // 1.
    const int n = ++calls[std::string(1, name) + hook];
    std::string actions;
    for (const auto& r : rules)
      if (r.state == name && r.hook == hook && r.call == n) actions += r.actions;
    return actions;
  }
};

template <char Name>
void Scripted<Name>::Step(const char* hook) {
  Host& host = *Owner();
  // The entry is written before the requests are made, so the log shows a hook ahead of what it
  // sets off.
  host.Record(Name, hook);
  for (char a : host.ActionsFor(Name, hook)) {
    if (a == 'A') Invoke<SA>();
    if (a == 'B') Invoke<SB>();
    if (a == 'C') Invoke<SC>();
    if (a == 's') Stop();
  }
}

template <char Name>
void Scripted<Name>::Begin() {
  ++begins;
  if (Name == 'A') Owner()->instancesOfA.insert(this);
  Step("Begin");
}

template <char Name>
engine::Routine Scripted<Name>::Enter() {
  Step("Enter");
  const auto it = Owner()->enterFrames.find(Name);
  // Without an entry Enter ends at once and logs no EnterDone; with 2, entered in frame 0, it logs
  // EnterDone in frame 2.
  if (it == Owner()->enterFrames.end()) co_return;
  for (int i = 0; i < it->second; ++i) co_await engine::NextFrame{};
  Owner()->Record(Name, "EnterDone");
}

template <char Name>
void Scripted<Name>::Update() {
  Step("Update");
}

template <char Name>
void Scripted<Name>::End() {
  Step("End");
}

struct OrderCase {
  const char* name;
  std::vector<Rule> rules;
  std::map<char, int> enterFrames;
  int frames;
  Log expected;
  int changeToBAfterFrame = -1;  // a caller outside the states asks for B after this frame
};

// The frames field counts the engine steps after the start call, whose entries carry frame 0. The
// name also becomes the test's name, so it must be unique and hold no spaces or punctuation.
const OrderCase kOrderCases[] = {
    {"FirstStepRunsInTheStartCallAndUpdatesBeginNextFrame",
     {},
     {},
     2,
     {"0 A.Begin", "0 A.Enter", "1 A.Update", "2 A.Update"}},
    {"TransitionFromUpdateEndsTheOldAndBeginsTheNewInTheSameFrame",
     {{'A', "Update", 2, "B"}},
     {},
     3,
     {"0 A.Begin", "0 A.Enter", "1 A.Update", "2 A.Update", "2 A.End", "2 B.Begin", "2 B.Enter", "3 B.Update"}},
    {"SelfTransitionNeitherEndsNorBegins",
     {{'A', "Update", 1, "A"}},
     {},
     3,
     {"0 A.Begin", "0 A.Enter", "1 A.Update", "2 A.Update", "3 A.Update"}},
    {"TwoRequestsInOneUpdateTheLaterWinsAndTheFirstNeverBegins",
     {{'A', "Update", 1, "BC"}},
     {},
     2,
     {"0 A.Begin", "0 A.Enter", "1 A.Update", "1 A.End", "1 C.Begin", "1 C.Enter", "2 C.Update"}},
    {"RequestInBeginStillRunsEnterThenEndsWithoutAnUpdate",
     {{'A', "Begin", 1, "B"}},
     {},
     1,
     {"0 A.Begin", "0 A.Enter", "0 A.End", "0 B.Begin", "0 B.Enter", "1 B.Update"}},
    {"RequestDuringALongEnterWaitsForTheEnterToFinish",
     {{'A', "Enter", 1, "B"}},
     {{'A', 2}},
     3,
     {"0 A.Begin", "0 A.Enter", "2 A.EnterDone", "2 A.End", "2 B.Begin", "2 B.Enter", "3 B.Update"}},
    {"RequestInEndStopsTheFirstTargetBeforeItBegan",
     {{'A', "Update", 1, "B"}, {'A', "End", 1, "C"}},
     {},
     2,
     {"0 A.Begin", "0 A.Enter", "1 A.Update", "1 A.End", "1 C.Begin", "1 C.Enter", "2 C.Update"}},
    {"RequestFromOutsideGivesTheOldStateOneMoreUpdate",
     {},
     {},
     3,
     {"0 A.Begin", "0 A.Enter", "1 A.Update", "2 A.Update", "2 A.End", "2 B.Begin", "2 B.Enter", "3 B.Update"},
     1},
    {"StopWithoutTransitionEndsTheStateAndTheDriver",
     {{'A', "Update", 1, "s"}},
     {},
     3,
     {"0 A.Begin", "0 A.Enter", "1 A.Update", "1 A.End"}},
    {"ReturningToAnEarlierStateBeginsItAgain",
     {{'A', "Update", 1, "B"}, {'B', "Update", 1, "A"}},
     {},
     3,
     {"0 A.Begin", "0 A.Enter", "1 A.Update", "1 A.End", "1 B.Begin", "1 B.Enter", "2 B.Update", "2 B.End",
      "2 A.Begin", "2 A.Enter", "3 A.Update"}},
};

class StateMachineOrder : public ::testing::TestWithParam<OrderCase> {
 protected:
  engine::Engine eng;
};

TEST_P(StateMachineOrder, CallsComeInTheirOrder) {
  const OrderCase& c = GetParam();
  auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
  host->rules = c.rules;
  host->enterFrames = c.enterFrames;
  host->Run();
  for (int f = 1; f <= c.frames; ++f) {
    // The default of -1 matches no step, as f - 1 starts at 0. A value of 1 makes the request
    // between steps 1 and 2; B is then current at once, though A still updates and ends in frame
    // 2.
    if (f - 1 == c.changeToBAfterFrame) {
      SB* b = host->fsm->Change<SB>();
      EXPECT_EQ(host->fsm->CurrentState(), b);
    }
    eng.Step();
  }
  EXPECT_EQ(host->log, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Scripts, StateMachineOrder, ::testing::ValuesIn(kOrderCases),
                         [](const auto& info) { return std::string(info.param.name); });

class StateMachineTest : public ::testing::Test {
 protected:
  engine::Engine eng;
  // Member initialisers run in declaration order, so the engine exists before the host is created.
  Host* host = engine::GameObject::Create("Host")->AddComponent<Host>();
};

TEST_F(StateMachineTest, ReenteredStateIsTheCachedInstanceWithItsFields) {
  host->rules = {{'A', "Update", 1, "B"}, {'B', "Update", 1, "A"}};
  host->Run();
  eng.Step();
  eng.Step();
  // Frame 1 goes from A to B and frame 2 back, so A has begun twice, in frames 0 and 2, on one
  // instance.
  auto* a = dynamic_cast<SA*>(host->fsm->CurrentState());
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(host->instancesOfA.size(), 1u);
  EXPECT_EQ(a->begins, 2);
  EXPECT_TRUE(a->isActive());
  EXPECT_EQ(a->OwnerStateMachine(), host->fsm.get());
  EXPECT_EQ(a->Owner(), host);
}

TEST_F(StateMachineTest, FinishedDriverLeavesTheLastStateCurrentAndInactive) {
  host->rules = {{'A', "Update", 1, "s"}};
  host->Run();
  eng.Step();
  EXPECT_FALSE(host->driver.IsRunning());
  ASSERT_NE(host->fsm->CurrentState(), nullptr);
  EXPECT_FALSE(host->fsm->CurrentState()->isActive());
}

TEST_F(StateMachineTest, DeactivatingTheOwnerStopsTheStatesWithoutEnd) {
  host->Run();
  eng.Step();
  // Deactivation ends the driver for good: activating again resumes nothing, and End is not
  // called, so cleanup placed in End does not run this way.
  host->gameObject()->SetActive(false);
  eng.Step();
  host->gameObject()->SetActive(true);
  eng.Step();
  eng.Step();
  EXPECT_EQ(host->log, (Log{"0 A.Begin", "0 A.Enter", "1 A.Update"}));
  EXPECT_FALSE(host->driver.IsRunning());
}

TEST_F(StateMachineTest, MachineDroppedWhileItsDriverWaitsEndsQuietly) {
  host->Run();
  eng.Step();
  // When the driver next resumes, it has to notice that the machine is gone and finish without
  // calling a state.
  host->fsm.reset();
  eng.Step();
  eng.Step();
  EXPECT_EQ(host->log, (Log{"0 A.Begin", "0 A.Enter", "1 A.Update"}));
  EXPECT_FALSE(host->driver.IsRunning());
}

TEST_F(StateMachineTest, SampleComponentCountsElevenFramesPerVisit) {
  engine::Debug::ClearCapture();
  engine::Debug::SetEcho(false);
  engine::GameObject::Create("Sample")->AddComponent<Tavik::ExampleFSM>();
  // Whole messages are compared because "OwnerStart 상태 이탈" contains "Start 상태 이탈", and a substring
  // search would count both.
  auto leaves = [](const char* text) {
    int n = 0;
    for (const auto& e : engine::Debug::Captured())
      if (e.message == text) ++n;
    return n;
  };
  // The drivers start in the first frame; each start state updates in the eleven frames after it.
  for (int f = 0; f < 11; ++f) eng.Step();
  EXPECT_EQ(leaves("Start 상태 이탈"), 0);
  // Step 12 is the start frame plus eleven updates; the next leave comes eleven steps later, in
  // step 23.
  eng.Step();
  EXPECT_EQ(leaves("Start 상태 이탈"), 1);
  EXPECT_EQ(leaves("OwnerStart 상태 이탈"), 1);
  for (int f = 0; f < 10; ++f) eng.Step();
  EXPECT_EQ(leaves("Start 상태 이탈"), 1);
  eng.Step();
  EXPECT_EQ(leaves("Start 상태 이탈"), 2);
  EXPECT_EQ(leaves("OwnerStart 상태 이탈"), 2);
  engine::Debug::SetEcho(true);
}

}  // namespace
