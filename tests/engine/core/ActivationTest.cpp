// An object switched off and on again and again (the way pools reuse them) while its
// components change between and during the switches: every behaviour it has at the time gets
// its hooks, in attach order, once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CallLog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace engine;
using Log = std::vector<std::string>;

namespace {

// A recorder that also runs a step of the test inside its enable/disable hooks.
class Meddler : public Recorder {
 public:
  std::function<void()> onEnable, onDisable;
  void OnEnable() override {
    Recorder::OnEnable();
    if (onEnable) onEnable();
  }
  void OnDisable() override {
    Recorder::OnDisable();
    if (onDisable) onDisable();
  }
};

// A recorder named before it wakes.
class Named : public Recorder {
 public:
  explicit Named(std::string name) { label = std::move(name); }
};

Recorder* AddRecorder(GameObject* go, const std::string& label) { return go->AddComponent<Named>(label); }

}  // namespace

class ActivationTest : public ::testing::Test {
 protected:
  void SetUp() override { Calls().clear(); }
  Log Take() {
    Log out = Calls();
    Calls().clear();
    return out;
  }
  Engine eng;
};

TEST_F(ActivationTest, ComponentsAddedOrRemovedBetweenSwitchesGetTheirHooks) {
  auto* go = GameObject::Create("Pooled");
  AddRecorder(go, "A");
  go->SetActive(false);
  go->SetActive(true);
  Take();

  // Added while the object is off: wakes with the next switch on, after the older one.
  go->SetActive(false);
  AddRecorder(go, "B");
  EXPECT_EQ(Take(), (Log{"A.OnDisable"}));
  go->SetActive(true);
  EXPECT_EQ(Take(), (Log{"A.OnEnable", "B.Awake", "B.OnEnable"}));

  // Added while it is on: woken at once, then switched off with the others.
  auto* c = AddRecorder(go, "C");
  EXPECT_EQ(Take(), (Log{"C.Awake", "C.OnEnable"}));
  go->SetActive(false);
  EXPECT_EQ(Take(), (Log{"A.OnDisable", "B.OnDisable", "C.OnDisable"}));
  go->SetActive(true);
  EXPECT_EQ(Take(), (Log{"A.OnEnable", "B.OnEnable", "C.OnEnable"}));

  // Destroyed: gone from the switches at once, and after its memory is freed.
  Destroy(c);
  EXPECT_EQ(Take(), (Log{"C.OnDisable", "C.OnDestroy"}));
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(Take(), (Log{"A.OnDisable", "B.OnDisable", "A.OnEnable", "B.OnEnable"}));
  eng.Step();
  Take();
  go->SetActive(false);
  EXPECT_EQ(Take(), (Log{"A.OnDisable", "B.OnDisable"}));
  std::vector<std::string> listed;
  for (auto* b : go->GetComponents<Behaviour>()) listed.push_back(static_cast<Recorder*>(b)->label);
  EXPECT_EQ(listed, (Log{"A", "B"}));
}

TEST_F(ActivationTest, HooksThatChangeTheObjectDuringASwitch) {
  auto* go = GameObject::Create("Pooled");
  auto* a = go->AddComponent<Meddler>();
  a->label = "A";
  auto* b = AddRecorder(go, "B");
  go->SetActive(false);
  Take();

  // One added by a hook during the switch on wakes once, by being added.
  bool added = false;
  a->onEnable = [&] {
    if (!added) AddRecorder(go, "D");
    added = true;
  };
  go->SetActive(true);
  EXPECT_EQ(Take(), (Log{"A.OnEnable", "D.Awake", "D.OnEnable", "B.OnEnable"}));

  // One destroyed by a hook during the switch off is disabled once, by being destroyed.
  a->onDisable = [&] { Destroy(b); };
  go->SetActive(false);
  EXPECT_EQ(Take(), (Log{"A.OnDisable", "B.OnDisable", "B.OnDestroy", "D.OnDisable"}));
  a->onDisable = nullptr;
  go->SetActive(true);
  EXPECT_EQ(Take(), (Log{"A.OnEnable", "D.OnEnable"}));
}

TEST_F(ActivationTest, ManyComponentsAndChildrenSwitchInOrder) {
  // More than an object usually has, on itself and below it.
  constexpr int kMany = 40;
  auto* root = GameObject::Create("Root");
  Log on, off, offChildren;
  for (int i = 0; i < kMany; ++i) {
    const std::string label = "R" + std::to_string(i);
    AddRecorder(root, label);
    on.push_back(label + ".OnEnable");
    off.push_back(label + ".OnDisable");
  }
  for (int i = 0; i < kMany; ++i) {
    const std::string label = "C" + std::to_string(i);
    AddRecorder(GameObject::Create(label, root->transform()), label);
    on.push_back(label + ".OnEnable");
    offChildren.push_back(label + ".OnDisable");
  }
  // Children switch off before their parent.
  offChildren.insert(offChildren.end(), off.begin(), off.end());
  Take();
  root->SetActive(false);
  EXPECT_EQ(Take(), offChildren);
  root->SetActive(true);
  EXPECT_EQ(Take(), on);
}
