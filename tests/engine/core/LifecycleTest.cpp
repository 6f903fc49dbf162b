/*
 * Checks when component hooks run, what destroying an object does at once and at frame end, and
 * how objects are searched, ordered, placed and built from prefabs. Each test owns an engine and
 * advances it with explicit steps, so the hooks in the shared log can be tied to a creation, an
 * activation or a frame. Objects are made through static calls and live in one world, not in the
 * test, so counts rely on that world being empty at the start.
 */
#include <gtest/gtest.h>

#include "CallLog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"

using namespace engine;
using Log = std::vector<std::string>;

// The engine is a member, so it exists before a test body creates objects. The log outlives single
// tests and has to be emptied for each one.
class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { Calls().clear(); }
  Engine eng;
};

TEST_F(LifecycleTest, AddComponentWakesAndEnablesBeforeReturning_StartBeforeFirstUpdate) {
  auto* go = GameObject::Create("A");
  go->AddComponent<Recorder>();
  // Both hooks run inside AddComponent. Start waits for the first step and does not repeat in the
  // second.
  EXPECT_EQ(Calls(), (Log{"R.Awake", "R.OnEnable"}));
  eng.Step();
  eng.Step();
  EXPECT_EQ(Calls(), (Log{"R.Awake", "R.OnEnable", "R.Start", "R.Update", "R.LateUpdate", "R.Update",
                          "R.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
  auto* parent = GameObject::Create("P");
  // A child of an inactive object is inactive too, even though its own flag was never touched.
  parent->SetActive(false);
  auto* child = GameObject::Create("C", parent->transform());
  child->AddComponent<Recorder>();
  eng.Step();
  EXPECT_TRUE(Calls().empty());
  parent->SetActive(true);
  // The hooks run inside SetActive, with no step in between.
  EXPECT_EQ(Calls(), (Log{"R.Awake", "R.OnEnable"}));
  Calls().clear();
  parent->SetActive(false);
  EXPECT_EQ(Calls(), (Log{"R.OnDisable"}));
  Calls().clear();
  parent->SetActive(true);  // Awake never runs twice
  EXPECT_EQ(Calls(), (Log{"R.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentStillWakesButIsNotEnabledOrUpdated) {
  auto* go = GameObject::Create("A");
  // The object is switched off first so that the component can be disabled before it wakes; on an
  // active object AddComponent would already have called OnEnable.
  go->SetActive(false);
  auto* r = go->AddComponent<Recorder>();
  r->set_enabled(false);
  go->SetActive(true);
  eng.Step();
  // Awake depends on the object being active, while OnEnable, Start and the updates also need the
  // component to be enabled.
  EXPECT_EQ(Calls(), (Log{"R.Awake"}));
  r->set_enabled(true);
  eng.Step();
  EXPECT_EQ(Calls(), (Log{"R.Awake", "R.OnEnable", "R.Start", "R.Update", "R.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyMarksDeadAtOnceRunsHooksAndFreesAtFrameEnd) {
  auto* go = GameObject::Create("A");
  auto* child = GameObject::Create("B", go->transform());
  auto* r = child->AddComponent<Recorder>();
  // Both references are taken while the targets live, so they can show the change from live to
  // dead.
  Ref<Recorder> ref = r;
  Ref<GameObject> goRef = go;
  Calls().clear();
  // Destroying the parent takes the child and its components along, and their hooks run before
  // this call returns.
  Destroy(go);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(goRef);
  EXPECT_TRUE(ref == nullptr);
  // Access through a dead reference throws instead of reading the object, although its memory is
  // freed later.
  EXPECT_THROW((void)ref->label, NullReferenceError);
  EXPECT_EQ(Calls(), (Log{"R.OnDisable", "R.OnDestroy"}));
  // Dead objects leave the live count at once but stay in the object list until the step ends.
  // This lets code that is still running in the frame hold a plain pointer to them.
  EXPECT_EQ(World::LiveObjectCount(), 0u);
  eng.Step();
  EXPECT_TRUE(World::Objects().empty());
  // The reference can still be asked after the memory is gone, and gives null.
  EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(LifecycleTest, DestroyedComponentIsNotUpdatedInTheSameFrame) {
  struct Killer : Behaviour {
    Ref<Recorder> victim;
    void Update() override { Destroy(victim); }
  };
  auto* a = GameObject::Create("A");
  auto* k = a->AddComponent<Killer>();
  auto* b = GameObject::Create("B");
  k->victim = b->AddComponent<Recorder>();
  eng.Step();  // Starts run for both; Killer updates first and destroys the recorder
  // All Starts come before the first Update, so R.Start is present; the component then dies before
  // its turn and gets neither Update nor LateUpdate.
  EXPECT_EQ(Calls(), (Log{"R.Awake", "R.OnEnable", "R.Start", "R.OnDisable", "R.OnDestroy"}));
}

TEST_F(LifecycleTest, GetComponentFindsDerivedTypesAndSearchesChildrenAndParents) {
  struct Base : Behaviour {};
  struct Derived : Base {};
  auto* root = GameObject::Create("Root");
  auto* mid = GameObject::Create("Mid", root->transform());
  auto* leaf = GameObject::Create("Leaf", mid->transform());
  auto* d = leaf->AddComponent<Derived>();
  // Lookup matches by type relation, not exact type, so a search for the base finds the derived
  // component.
  EXPECT_EQ(leaf->GetComponent<Base>(), d);
  EXPECT_EQ(root->GetComponentInChildren<Base>(), d);
  // The upward search begins at the component's own object, so the leaf's transform is found
  // before any ancestor's.
  EXPECT_EQ(d->GetComponentInParent<Transform>(), leaf->transform());
  // Switching off the middle object hides the leaf from the default search; passing true includes
  // inactive objects.
  mid->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Base>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Base>(true), d);
  // Three transforms, because the root where the search starts counts as well.
  EXPECT_EQ(root->GetComponentsInChildren<Transform>(true).size(), 3u);
}

TEST_F(LifecycleTest, ChildrenKeepOrderAndSiblingIndexAndPathsFind) {
  auto* canvas = GameObject::Create("Ui Canvas");
  auto* dialog = GameObject::Create("Dialog", canvas->transform());
  auto* a = GameObject::Create("A", dialog->transform());
  auto* b = GameObject::Create("B", dialog->transform());
  auto* c = GameObject::Create("C", dialog->transform());
  EXPECT_EQ(dialog->transform()->GetChild(0), a->transform());
  // The order goes from A, B, C to C, A, B, and moving B to index 0 then gives B, C, A.
  c->transform()->SetAsFirstSibling();
  EXPECT_EQ(c->transform()->GetSiblingIndex(), 0);
  EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
  b->transform()->SetSiblingIndex(0);
  EXPECT_EQ(dialog->transform()->GetChild(0), b->transform());
  EXPECT_EQ(GameObject::Find("Ui Canvas/Dialog/A"), a);
  EXPECT_EQ(GameObject::Find("/Dialog/A"), nullptr);  // rooted paths start at a root
  EXPECT_EQ(canvas->transform()->Find("Dialog/C"), c->transform());
  dialog->SetActive(false);
  EXPECT_EQ(GameObject::Find("Ui Canvas/Dialog/A"), nullptr);  // only active objects
  EXPECT_EQ(canvas->transform()->Find("Dialog/C"), c->transform());  // inactive children too
}

TEST_F(LifecycleTest, WorldTransformFollowsParentTranslationRotationAndScale) {
  auto* p = GameObject::Create("P");
  p->transform()->set_position({1, 2, 0});
  p->transform()->set_localRotationZ(90);
  p->transform()->set_localScale({2, 2, 1});
  auto* c = GameObject::Create("C", p->transform());
  c->transform()->set_localPosition({1, 0, 0});
  const Vector3 w = c->transform()->position();
  // Scale applies first, then rotation, then translation: (1,0) becomes (2,0), turns by 90 degrees
  // to (0,2), and moves by (1,2) to (1,4).
  EXPECT_NEAR(w.x, 1.0f, 1e-5f);
  EXPECT_NEAR(w.y, 4.0f, 1e-5f);
  // Setting a world position has to undo the parent's transform to find the local one; reading it
  // back checks that both directions agree.
  c->transform()->set_position({0, 0, 0});
  const Vector3 back = c->transform()->position();
  EXPECT_NEAR(back.x, 0.0f, 1e-5f);
  EXPECT_NEAR(back.y, 0.0f, 1e-5f);
  c->transform()->SetParent(nullptr);  // world position stays
  EXPECT_NEAR(c->transform()->position().x, 0.0f, 1e-5f);
  // The child's local scale was 1 under a parent scaled by 2; without the parent it must become 2
  // to keep its size in the world.
  EXPECT_FLOAT_EQ(c->transform()->localScale().x, 2.0f);
}

TEST_F(LifecycleTest, FindObjectOfTypeGivesFirstActiveInCreationOrder) {
  struct Marker : Behaviour {
    int id = 0;
  };
  auto* a = GameObject::Create("A");
  auto* b = GameObject::Create("B");
  // This marker is created first, so it wins although its object is the younger one: the order is
  // that of the components, not of the objects.
  b->AddComponent<Marker>()->id = 2;
  a->AddComponent<Marker>()->id = 1;  // created later, on an earlier object
  EXPECT_EQ(FindObjectOfType<Marker>()->id, 2);
  b->SetActive(false);
  EXPECT_EQ(FindObjectOfType<Marker>()->id, 1);
  EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 2u);
}

TEST_F(LifecycleTest, PrefabBuilderFillsFieldsBeforeAnythingWakes) {
  struct Holder : Behaviour {
    int value = 0;
    // Tells the outcomes apart: -1 means Awake never ran, 0 that it ran before the field was
    // filled, 7 that it ran after.
    int seenAtAwake = -1;
    void Awake() override { seenAtAwake = value; }
  };
  Resources::RegisterPrefab("Prefabs/Test/Holder", [](Transform* parent) {
    auto* go = GameObject::Create("Holder", parent);
    // Outside a prefab build this call would wake the component at once; here waking must wait
    // until the builder has filled the fields.
    auto* h = go->AddComponent<Holder>();
    h->value = 7;  // a layout fills public fields after adding the component
    return go;
  });
  auto* parent = GameObject::Create("Parent");
  GameObject* made = Resources::Instantiate("Prefabs/Test/Holder", parent->transform());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->transform()->parent(), parent->transform());
  EXPECT_EQ(made->GetComponent<Holder>()->seenAtAwake, 7);
  Debug::SetEcho(false);
  // An unknown path gives null and a logged message that names the path, not an exception.
  EXPECT_EQ(Resources::Instantiate("Prefabs/Test/Missing"), nullptr);
  Debug::SetEcho(true);
  EXPECT_TRUE(Debug::CapturedContains("Prefabs/Test/Missing"));
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
  struct Thrower : Behaviour {
    void Update() override { throw std::runtime_error("boom in update"); }
  };
  // Created before the recorder so that its Update throws first; R.Update in the log then proves
  // that the loop went on.
  GameObject::Create("T")->AddComponent<Thrower>();
  auto* r = GameObject::Create("R")->AddComponent<Recorder>();
  Debug::SetEcho(false);
  eng.Step();
  Debug::SetEcho(true);
  EXPECT_TRUE(Debug::CapturedContains("boom in update"));
  EXPECT_NE(std::find(Calls().begin(), Calls().end(), "R.Update"), Calls().end());
  EXPECT_TRUE(r->isActiveAndEnabled());
}

TEST_F(LifecycleTest, ShutdownRunsQuitAndDestroyHooksWhileObjectsLive) {
  struct Quitter : Behaviour {
    void OnApplicationPause(bool p) override { Calls().push_back(p ? "pause" : "resume"); }
    void OnApplicationQuit() override { Calls().push_back("quit"); }
    void OnDestroy() override { Calls().push_back("destroy"); }
  };
  GameObject::Create("Q")->AddComponent<Quitter>();
  eng.SetPaused(true);
  eng.SetPaused(false);
  eng.Shutdown();
  // The first two entries come from the SetPaused calls. Shutdown itself sends a further pause,
  // then quit, and destroys the objects last, so the quit hook still runs on a live component.
  EXPECT_EQ(Calls(), (Log{"pause", "resume", "pause", "quit", "destroy"}));
}
