/*
 * Drives the object pool end to end: components are popped as copies of a template, pushed back
 * and popped again, and the tests check which object returns and whether it is active. The fixture
 * registers a prefab builder, instantiates the template from it and then fetches the manager, in
 * that order, because copies depend on the template having been made by a builder. Expected
 * complaints go to the debug log, whose echo is off during a test while its captured text can
 * still be searched.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "foundation/reuse/ObjectManager.h"
#include "foundation/reuse/TemplateInstantiator.h"

namespace {

// Counts its Awake calls, so a test can tell a reused copy from a newly built one: reuse must
// leave the count at 1.
class Bullet : public engine::Behaviour {
 public:
  int awakes = 0;
  void Awake() override { ++awakes; }
};
class Marker : public engine::Behaviour {};

class ObjectManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetEcho(false);
    engine::Resources::RegisterPrefab("Test/Bullet", [](engine::Transform* parent) {
      auto* go = engine::GameObject::Create("Bullet", parent);
      go->AddComponent<Bullet>();
      return go;
    });
    // The template has to come from the prefab path. An object made directly with
    // GameObject::Create can be pooled but not copied, as the test of Create shows.
    templ = TemplateInstantiator::InstantiatePrefab("Test/Bullet");
    manager = ObjectManager::Ins();
  }
  void TearDown() override { engine::Debug::SetEcho(true); }

  engine::Engine eng;
  engine::GameObject* templ = nullptr;
  ObjectManager* manager = nullptr;
};

TEST_F(ObjectManagerTest, PopMakesACopyAndPushReusesIt) {
  // The template itself is never handed out here: the pop yields a separate, parentless object
  // with the "(Clone)" suffix.
  auto* b = manager->Pop(templ->GetComponent<Bullet>(), true);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(b->gameObject(), templ);
  EXPECT_EQ(b->gameObject()->name(), "Bullet(Clone)");
  EXPECT_EQ(b->gameObject()->parent(), nullptr);
  EXPECT_TRUE(b->gameObject()->activeSelf());
  manager->Push(b);
  EXPECT_FALSE(b->gameObject()->activeSelf());
  auto* again = manager->Pop(templ->GetComponent<Bullet>(), true);
  EXPECT_EQ(again, b);
  EXPECT_TRUE(b->gameObject()->activeSelf());
  // Still 1 after push and second pop, so going through the pool toggles activity and does not
  // wake the component again.
  EXPECT_EQ(b->awakes, 1);
  // The only copy is in use, so the free stack is empty and a second copy is built. Passing false
  // leaves it inactive.
  auto* inactive = manager->Pop(templ->GetComponent<Bullet>(), false);
  ASSERT_NE(inactive, nullptr);
  EXPECT_NE(inactive, b);
  EXPECT_FALSE(inactive->gameObject()->activeSelf());
}

TEST_F(ObjectManagerTest, DestroyedFreeCopiesAreSkipped) {
  auto* tb = templ->GetComponent<Bullet>();
  auto* a = manager->Pop(tb, true);
  auto* b = manager->Pop(tb, true);
  manager->Push(a);
  manager->Push(b);
  engine::Destroy(b->gameObject());
  // Runs a frame so that the destruction is carried out before the next pop looks at the free
  // stack.
  eng.Step();
  EXPECT_EQ(manager->Pop(tb, true), a);  // b was on top of the free stack but is gone
  auto* c = manager->Pop(tb, true);
  ASSERT_NE(c, nullptr);
  EXPECT_NE(c, a);
}

// The marker came from no pool, so there is nowhere to return it. Push destroys just the component
// and deactivates its object, which stays alive.
TEST_F(ObjectManagerTest, PushOfAStrangerDestroysThatComponent) {
  auto* go = engine::GameObject::Create("Stranger");
  auto* marker = go->AddComponent<Marker>();
  manager->Push(marker);
  EXPECT_FALSE(marker->IsAlive());
  EXPECT_TRUE(go->IsAlive());
  EXPECT_FALSE(go->activeSelf());
}

TEST_F(ObjectManagerTest, CreateMakesAnObjectItsOwnPool) {
  auto* go = engine::GameObject::Create("Single");
  auto* marker = go->AddComponent<Marker>();
  // Registers the existing object as both template and first free entry: it is deactivated now,
  // and the next pop returns this very object instead of a copy.
  manager->Create(marker);
  EXPECT_FALSE(go->activeSelf());
  EXPECT_EQ(manager->Pop(marker, true), marker);
  EXPECT_TRUE(go->activeSelf());
  // The free stack is empty and the object was not built by a builder: no copy can be made.
  EXPECT_EQ(manager->Pop(marker, true), nullptr);
  EXPECT_TRUE(engine::Debug::CapturedContains("cannot be copied"));
}

TEST_F(ObjectManagerTest, SecondPushIsIgnored) {
  auto* tb = templ->GetComponent<Bullet>();
  auto* a = manager->Pop(tb, true);
  manager->Push(a);
  // If this push were accepted, the object would lie on the free stack twice and the two pops at
  // the end would hand it to two users.
  manager->Push(a);
  EXPECT_TRUE(engine::Debug::CapturedContains("already free"));
  EXPECT_EQ(manager->Pop(tb, true), a);
  EXPECT_NE(manager->Pop(tb, true), a);
}

TEST_F(ObjectManagerTest, PushAfterWaitsGameTime) {
  auto* a = manager->Pop(templ->GetComponent<Bullet>(), true);
  manager->PushAfter(a, 1.0f);
  // The delay is 1.0 s: at 0.9 s the object must still be active, at 0.9 + 0.2 = 1.1 s it must be
  // back in the pool.
  eng.RunFor(0.9);
  EXPECT_TRUE(a->gameObject()->activeSelf());
  eng.RunFor(0.2);
  EXPECT_FALSE(a->gameObject()->activeSelf());
}

TEST_F(ObjectManagerTest, NothingIsPushedWhileQuitting) {
  auto* a = manager->Pop(templ->GetComponent<Bullet>(), true);
  ObjectManager::ApplicationIsQuitting = true;
  manager->Push(a);
  manager->PushAfter(a, 0.1f);
  // Runs well past the 0.1 s delay, so a push that had been scheduled despite the flag would show.
  eng.RunFor(0.5);
  EXPECT_TRUE(a->gameObject()->activeSelf());
}

TEST_F(ObjectManagerTest, ObjectAndTransformTemplatesKeepSeparatePools) {
  // The same template object is used in two ways: asking for a Bullet and asking for the
  // GameObject. Each way has its own free stack, so the pushed Bullet is not offered to the second
  // pop.
  auto* byObject = manager->Pop<Bullet>(templ, true);
  ASSERT_NE(byObject, nullptr);
  manager->Push(byObject);
  engine::GameObject* byTransform = manager->Pop(templ, true);
  ASSERT_NE(byTransform, nullptr);
  EXPECT_NE(byTransform, byObject->gameObject());
  // The GameObject pool takes its copies back through their transform.
  manager->Push(byTransform->transform());
  EXPECT_EQ(manager->Pop(templ, true), byTransform);
  EXPECT_EQ(manager->Pop<Bullet>(templ, true), byObject);
}

TEST_F(ObjectManagerTest, HelperShortcuts) {
  Bullet* none = nullptr;
  EXPECT_EQ(PoolHelperExtension::PopFromPool(none), nullptr);
  auto* tb = templ->GetComponent<Bullet>();
  std::vector<Bullet*> list{PoolHelperExtension::PopFromPool(tb), PoolHelperExtension::PopFromPool(tb)};
  ASSERT_NE(list[0], nullptr);
  EXPECT_TRUE(list[0]->gameObject()->activeSelf());
  PoolHelperExtension::PushAll(list);
  EXPECT_TRUE(list.empty());
  OrderedMap<int, Bullet*> dict{{1, PoolHelperExtension::PopFromPool(tb)}};
  // Fetched beforehand, because PushAll empties the container as well as returning its objects.
  auto* held = dict.at(1);
  PoolHelperExtension::PushAll(dict);
  EXPECT_TRUE(dict.empty());
  EXPECT_FALSE(held->gameObject()->activeSelf());
}

TEST_F(ObjectManagerTest, PoolCollectionCounts) {
  ObjectManager::PoolCollection pool(templ->GetComponent<Bullet>(), nullptr);
  // The pool is identified by the template's GameObject, not by the Bullet component passed in.
  EXPECT_EQ(pool.InstanceId(), templ->GetInstanceID());
  pool.CreateDead(templ->GetComponent<Bullet>());
  auto* alive = pool.CreateAlive(templ->GetComponent<Bullet>());
  // The total covers both the free copy and the one in use: 1 + 1 = 2.
  EXPECT_EQ(pool.TotalCount(), 2);
  EXPECT_TRUE(alive->gameObject()->activeSelf());
  auto* dead = pool.Pop<Bullet>();
  EXPECT_FALSE(dead->gameObject()->activeSelf());  // the collection itself does not activate
  EXPECT_THROW(pool.Pop<Marker>(), InvalidCastException);

  // This pool is built from an id without a template component, so popping while it is empty gives
  // null. It still serves whatever is pushed into it.
  ObjectManager::PoolCollection bare(99, nullptr, ObjectManager::PoolCollection::PoolExceededActions::Block);
  EXPECT_EQ(bare.Pop<Bullet>(), nullptr);
  bare.Push(dead);
  EXPECT_EQ(bare.Pop<Bullet>(), dead);
}

TEST_F(ObjectManagerTest, DestroyedTemplateFailsThePop) {
  // Held through a Ref because the template is destroyed below: a raw pointer could not be used
  // after that, while the Ref can still be asked.
  engine::Ref<Bullet> tb = templ->GetComponent<Bullet>();
  auto* a = manager->Pop(tb.Get(), true);
  ASSERT_NE(a, nullptr);
  engine::Destroy(templ);
  eng.Step();
  EXPECT_EQ(manager->Pop(tb.Get(), true), nullptr);
  EXPECT_TRUE(engine::Debug::CapturedContains("template is null or destroyed"));
}

}  // namespace
