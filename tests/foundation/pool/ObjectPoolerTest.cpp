/*
 * Runs the object pooler through building, spawning, returning and misuse. Each test registers
 * prefab templates, gives a pooler its list of tags, templates and sizes, and steps one frame so
 * that the pools are built as children of the pooler. Objects return by being deactivated: the
 * disable hook of the test component calls ReturnToPool, which finds the pool by the object's
 * name. Expected faults are read from thrown messages or from the captured log, whose echo is off
 * during a test. Several tests compare the order of the children, since the objects of one tag are
 * kept side by side.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "foundation/pool/ObjectPooler.h"

using namespace engine;

namespace {

// Counts its hooks and gives its object back when disabled, as every pooled object must.
class Pooled : public Behaviour {
 public:
  int awakes = 0, enables = 0, disables = 0;
  Vector3 positionAtEnable;
  // Starts at a value none of the tests expects, so a hook that never ran cannot pass for a
  // rotation of 0.
  float rotationAtEnable = -1;
  void Awake() override { ++awakes; }
  void OnEnable() override {
    ++enables;
    // Records the placement as it stands while the hook runs. Reading it after the spawn would not
    // show whether the object was placed before or after being enabled.
    positionAtEnable = transform()->position();
    rotationAtEnable = transform()->rotationZ();
  }
  void OnDisable() override {
    ++disables;
    // Makes deactivation and return the same act, so the tests give an object back with
    // SetActive(false) alone.
    ObjectPooler::ReturnToPool(gameObject());
  }
};
// Sits on the Enemy template but not on Gold, which gives the tests a component that one pool has
// and another lacks.
class Marker : public Behaviour {};

// Differs from the usual scale of 1, so that a restored template scale can be told from a merely
// reset one.
const Vector3 kTemplateScale{0.5f, 0.5f, 1};

void RegisterTemplates() {
  Resources::RegisterPrefab("Tests/Pool/Enemy", [](Transform* parent) {
    // Named differently from the tag on purpose: the tests find children called "Enemy", so the
    // name must have been set by the pooler.
    auto* go = GameObject::Create("EnemyTemplate", parent);
    go->transform()->set_localScale(kTemplateScale);
    go->AddComponent<Pooled>();
    go->AddComponent<Marker>();
    return go;
  });
  Resources::RegisterPrefab("Tests/Pool/Gold", [](Transform* parent) {
    auto* go = GameObject::Create("GoldTemplate", parent);
    go->AddComponent<Pooled>();
    return go;
  });
  // A template whose objects do not return themselves: a set-up fault.
  Resources::RegisterPrefab("Tests/Pool/Loose", [](Transform* parent) { return GameObject::Create("Loose", parent); });
}

bool SameScale(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Gives the message of a runtime_error as text, so a wrong or absent exception shows up as a
// readable mismatch. Exceptions of other types pass through and fail the test.
template <typename F>
std::string ThrownMessage(F&& f) {
  try {
    f();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "(nothing thrown)";
}

class ObjectPoolerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTemplates();
    // The capture is shared between tests, so messages left by an earlier one would upset the
    // counts.
    Debug::ClearCapture();
    Debug::SetEcho(false);
  }
  void TearDown() override { Debug::SetEcho(true); }

  // A pooler with the given set-up, after its first frame (when it builds its pools).
  ObjectPooler* MakePooler(std::vector<ObjectPooler::Pool> pools) {
    auto* p = GameObject::Create("ObjectPooler")->AddComponent<ObjectPooler>();
    // The set-up goes in after the component is added but before the frame is stepped, because
    // that frame is when the list is read.
    p->pools = std::move(pools);
    eng.Step();
    return p;
  }
  // Returns a copy, so a list taken earlier does not change when a later spawn adds a child.
  static std::vector<GameObject*> Children(ObjectPooler* p) { return p->gameObject()->children(); }
  static std::vector<std::string> ChildNames(ObjectPooler* p) {
    std::vector<std::string> names;
    for (auto* c : Children(p)) names.push_back(c->name());
    return names;
  }

  Engine eng;
};

using Names = std::vector<std::string>;

TEST_F(ObjectPoolerTest, BuildsEveryPoolUpFrontAsInactiveChildrenInSetUpOrder) {
  auto* p = MakePooler({{"Enemy", "Tests/Pool/Enemy", 2}, {"Gold", "Tests/Pool/Gold", 3}});
  EXPECT_EQ(ObjectPooler::Ins(), p);
  EXPECT_EQ(ChildNames(p), (Names{"Enemy", "Enemy", "Gold", "Gold", "Gold"}));
  for (auto* c : Children(p)) {
    EXPECT_FALSE(c->activeSelf());
    const auto* pooled = c->GetComponent<Pooled>();
    // Each object is made active and then deactivated once. That first disable is what puts it in
    // the queue, through the same hook as any later return.
    EXPECT_EQ(pooled->awakes, 1);
    EXPECT_EQ(pooled->enables, 1);
    EXPECT_EQ(pooled->disables, 1);
  }
  EXPECT_EQ(ObjectPooler::GetAllPools("Enemy").size(), 2u);
  EXPECT_EQ(ObjectPooler::GetAllPools<Pooled>("Gold").size(), 3u);
  p->GetSpawnObjectsInfo();
  EXPECT_TRUE(Debug::CapturedContains("Enemy count : 2"));
  EXPECT_TRUE(Debug::CapturedContains("Gold count : 3"));
  EXPECT_EQ(Debug::CountCaptured(LogLevel::Error) + Debug::CountCaptured(LogLevel::Warning), 0);
}

TEST_F(ObjectPoolerTest, SpawnPlacesTheObjectBeforeItsEnableHookRuns) {
  MakePooler({{"Enemy", "Tests/Pool/Enemy", 1}, {"Gold", "Tests/Pool/Gold", 1}});
  auto* marker = ObjectPooler::SpawnFromPool<Marker>("Enemy", {1, 2, 0}, 90);
  ASSERT_NE(marker, nullptr);
  const auto* pooled = marker->GetComponent<Pooled>();
  EXPECT_TRUE(marker->gameObject()->activeSelf());
  // The enable during building had recorded a placement too; the values seen here come from the
  // second enable, caused by the spawn.
  EXPECT_EQ(pooled->positionAtEnable.x, 1);
  EXPECT_EQ(pooled->positionAtEnable.y, 2);
  EXPECT_EQ(pooled->rotationAtEnable, 90);

  GameObject* gold = ObjectPooler::SpawnFromPool("Gold", {3, 4, 0});
  // Leaving out the rotation means 0.
  EXPECT_EQ(gold->GetComponent<Pooled>()->rotationAtEnable, 0);
  EXPECT_EQ(gold->transform()->position().x, 3);
}

TEST_F(ObjectPoolerTest, HandsOutTheObjectReturnedLongestAgo) {
  MakePooler({{"Enemy", "Tests/Pool/Enemy", 2}});
  GameObject* a = ObjectPooler::SpawnFromPool("Enemy", {});
  GameObject* b = ObjectPooler::SpawnFromPool("Enemy", {});
  // Returned in the opposite order to the spawns, so a queue gives b first, while a stack would
  // give a.
  b->SetActive(false);
  a->SetActive(false);
  EXPECT_EQ(ObjectPooler::SpawnFromPool("Enemy", {}), b);
  EXPECT_EQ(ObjectPooler::SpawnFromPool("Enemy", {}), a);
}

TEST_F(ObjectPoolerTest, AnEmptyQueueGrowsByOneObjectPlacedInItsTagsRun) {
  auto* p = MakePooler({{"Enemy", "Tests/Pool/Enemy", 2}, {"Gold", "Tests/Pool/Gold", 1}});
  ObjectPooler::SpawnFromPool("Enemy", {});
  ObjectPooler::SpawnFromPool("Enemy", {});
  GameObject* third = ObjectPooler::SpawnFromPool("Enemy", {});
  // The third object joins the end of the Enemy run and pushes Gold back, although it was created
  // last.
  EXPECT_EQ(ChildNames(p), (Names{"Enemy", "Enemy", "Enemy", "Gold"}));
  EXPECT_EQ(third->transform()->GetSiblingIndex(), 2);
  EXPECT_EQ(third->GetComponent<Pooled>()->enables, 2);  // once when made, once when handed out
  const auto children = Children(p);
  // The listing includes objects that are in use, in the order of the children.
  EXPECT_EQ(ObjectPooler::GetAllPools("Enemy"), (std::vector<GameObject*>(children.begin(), children.begin() + 3)));
}

TEST_F(ObjectPoolerTest, AnEmptyPoolMakesItsFirstObjectAtTheEnd) {
  auto* p = MakePooler({{"Gold", "Tests/Pool/Gold", 0}, {"Enemy", "Tests/Pool/Enemy", 2}});
  // A known tag with no objects gives an empty list, whereas an unknown tag throws.
  EXPECT_TRUE(ObjectPooler::GetAllPools("Gold").empty());
  EXPECT_TRUE(ObjectPooler::GetAllPools<Pooled>("Gold").empty());
  GameObject* gold = ObjectPooler::SpawnFromPool("Gold", {});
  // Gold was set up first but has no sibling to stand next to, so its first object goes behind the
  // Enemy run.
  EXPECT_EQ(ChildNames(p), (Names{"Enemy", "Enemy", "Gold"}));
  EXPECT_TRUE(gold->activeSelf());
}

TEST_F(ObjectPoolerTest, UnknownTagsThrowAndHandOutNothing) {
  auto* p = MakePooler({{"Enemy", "Tests/Pool/Enemy", 1}});
  const std::string expected = "Pool with tag Nope doesn't exist.";
  EXPECT_EQ(ThrownMessage([] { ObjectPooler::SpawnFromPool("Nope", {}); }), expected);
  EXPECT_EQ(ThrownMessage([] { ObjectPooler::SpawnFromPool<Marker>("Nope", {}); }), expected);
  EXPECT_EQ(ThrownMessage([] { ObjectPooler::GetAllPools("Nope"); }), expected);
  // Any object can be passed in; its name is taken as the tag, which is why this one gets the same
  // message as an unknown spawn.
  auto* stranger = GameObject::Create("Nope");
  EXPECT_EQ(ThrownMessage([&] { ObjectPooler::ReturnToPool(stranger); }), expected);
  EXPECT_EQ(ChildNames(p), (Names{"Enemy"}));
  EXPECT_FALSE(Children(p)[0]->activeSelf());
}

TEST_F(ObjectPoolerTest, AnObjectWithoutTheComponentGoesBackAndThrows) {
  auto* p = MakePooler({{"Gold", "Tests/Pool/Gold", 1}});
  GameObject* only = Children(p)[0];
  EXPECT_EQ(ThrownMessage([] { ObjectPooler::SpawnFromPool<Marker>("Gold", {}); }), "Component not found");
  EXPECT_FALSE(only->activeSelf());
  // The second enable shows that the object was handed out and activated before the component was
  // missed, then deactivated, which returned it.
  EXPECT_EQ(only->GetComponent<Pooled>()->enables, 2);
  EXPECT_EQ(ObjectPooler::SpawnFromPool("Gold", {}), only);
  // The failed spawn lost nothing: the same object came out again and the pool did not have to
  // grow.
  EXPECT_EQ(Children(p).size(), 1u);
  EXPECT_EQ(ThrownMessage([] { ObjectPooler::GetAllPools<Marker>("Gold"); }), "Component not found");
}

TEST_F(ObjectPoolerTest, ASecondReturnOfAQueuedObjectIsIgnoredWithAWarning) {
  auto* p = MakePooler({{"Enemy", "Tests/Pool/Enemy", 1}});
  GameObject* a = ObjectPooler::SpawnFromPool("Enemy", {});
  a->SetActive(false);
  // The line above already returned the object through its hook. If this call queued it again, two
  // later spawns would both get it; instead the second one makes a new object.
  ObjectPooler::ReturnToPool(a);
  EXPECT_EQ(Debug::CountCaptured(LogLevel::Warning), 1);
  EXPECT_TRUE(Debug::CapturedContains("already in its pool"));
  EXPECT_EQ(ObjectPooler::SpawnFromPool("Enemy", {}), a);
  GameObject* next = ObjectPooler::SpawnFromPool("Enemy", {});
  EXPECT_NE(next, a);
  EXPECT_EQ(Children(p).size(), 2u);
}

TEST_F(ObjectPoolerTest, AReturnedObjectComesBackUnderThePoolerWithItsTemplateScale) {
  auto* p = MakePooler({{"Enemy", "Tests/Pool/Enemy", 1}, {"Gold", "Tests/Pool/Gold", 1}});
  auto* hero = GameObject::Create("Hero");
  hero->transform()->set_localScale({2, 2, 2});
  GameObject* bound = ObjectPooler::SpawnFromPool("Enemy", {});
  // The hero's scale of 2 and the object's own 3 both differ from the template, so a scale left
  // over from either would be noticed.
  bound->transform()->SetParent(hero->transform());
  bound->transform()->set_localScale({3, 3, 3});

  hero->SetActive(false);  // returns the bound object through its disable hook
  // Only the hero was told to go inactive; the return also cleared the object's own flag, so it
  // will not wake up together with the hero.
  EXPECT_FALSE(bound->activeSelf());
  EXPECT_TRUE(SameScale(bound->transform()->localScale(), kTemplateScale));
  // Still under the hero until the pooler's late update: not handed out meanwhile.
  GameObject* other = ObjectPooler::SpawnFromPool("Enemy", {});
  EXPECT_NE(other, bound);

  eng.Step();
  // The step moves the object under the pooler again and back into the Enemy run, ahead of the one
  // made meanwhile.
  EXPECT_EQ(bound->transform()->parent(), p->transform());
  EXPECT_EQ(ChildNames(p), (Names{"Enemy", "Enemy", "Gold"}));
  EXPECT_EQ(Children(p)[0], bound);
  // A Ref turns false when its object is destroyed. Had the object still been the hero's child,
  // destroying the hero would have taken it along.
  Ref<GameObject> alive = bound;
  Destroy(hero);
  eng.Step();
  ASSERT_TRUE(alive);

  other->SetActive(false);
  // It was returned before the other object, so it is first in line even though it was away for a
  // time.
  EXPECT_EQ(ObjectPooler::SpawnFromPool("Enemy", {}), bound);
  EXPECT_TRUE(SameScale(bound->transform()->lossyScale(), kTemplateScale));
}

TEST_F(ObjectPoolerTest, AnObjectDestroyedWithAnotherParentIsReplacedByANewOne) {
  auto* p = MakePooler({{"Enemy", "Tests/Pool/Enemy", 1}});
  auto* hero = GameObject::Create("Hero");
  Ref<GameObject> bound = ObjectPooler::SpawnFromPool("Enemy", {});
  bound->transform()->SetParent(hero->transform());
  Destroy(hero);
  eng.Step();
  // Confirms that the object really died with the hero; otherwise the rest of the test would prove
  // nothing.
  ASSERT_FALSE(bound);

  GameObject* fresh = ObjectPooler::SpawnFromPool("Enemy", {});
  EXPECT_TRUE(IsAlive(fresh));
  EXPECT_EQ(fresh->transform()->parent(), p->transform());
  // The dead object is not listed any more, leaving the pool with the new one alone.
  EXPECT_EQ(ObjectPooler::GetAllPools("Enemy"), (std::vector<GameObject*>{fresh}));
}

TEST_F(ObjectPoolerTest, SetUpFaultsAreReportedAndTheOtherPoolsAreBuilt) {
  auto* p = MakePooler({{"Enemy", "Tests/Pool/Enemy", 1},
                        {"Enemy", "Tests/Pool/Gold", 2},
                        {"Ghost", "Tests/Pool/Missing", 1},
                        {"Loose", "Tests/Pool/Loose", 2},
                        {"Gold", "Tests/Pool/Gold", -1}});
  // For a repeated tag the first entry stands: the children hold one Enemy, and the two objects of
  // the second entry were not built.
  EXPECT_TRUE(Debug::CapturedContains("the pool tag 'Enemy' is set up twice"));
  EXPECT_TRUE(Debug::CapturedContains("the pool 'Ghost' has no template at 'Tests/Pool/Missing'"));
  EXPECT_TRUE(Debug::CapturedContains("objects of the pool 'Loose' do not call ReturnToPool"));
  EXPECT_TRUE(Debug::CapturedContains("the pool 'Gold' has a negative size"));
  // Four faults are reported, but just three of them at error level.
  EXPECT_EQ(Debug::CountCaptured(LogLevel::Error), 3);
  EXPECT_EQ(ChildNames(p), (Names{"Enemy", "Loose", "Loose"}));

  // A pool without a template does not exist afterwards. The other two faulty pools stay usable: a
  // negative size acts like an empty pool that makes its first object on demand.
  EXPECT_EQ(ThrownMessage([] { ObjectPooler::SpawnFromPool("Ghost", {}); }), "Pool with tag Ghost doesn't exist.");
  EXPECT_TRUE(ObjectPooler::SpawnFromPool("Loose", {})->activeSelf());
  EXPECT_TRUE(ObjectPooler::SpawnFromPool("Gold", {})->activeSelf());
}

TEST_F(ObjectPoolerTest, MisuseInsideARoutineEndsOnlyThatChain) {
  MakePooler({{"Enemy", "Tests/Pool/Enemy", 1}});
  struct Spawner : Behaviour {
    bool after = false;
    Routine Run() {
      co_await NextFrame{};
      // Throws inside the coroutine, after it has been resumed by the engine and not by the test,
      // so the exception must be caught on the engine's side.
      ObjectPooler::SpawnFromPool("Nope", {});
      after = true;
    }
  };
  auto* s = GameObject::Create("Spawner")->AddComponent<Spawner>();
  s->StartCoroutine(s->Run());
  eng.Step();
  eng.Step();
  // The routine stopped at the throw, the message went to the log, and both Step calls returned
  // normally.
  EXPECT_FALSE(s->after);
  EXPECT_TRUE(Debug::CapturedContains("Pool with tag Nope doesn't exist."));
  EXPECT_TRUE(ObjectPooler::SpawnFromPool("Enemy", {})->activeSelf());
}

TEST_F(ObjectPoolerTest, WithThePoolerGoneReturnsAreIgnored) {
  auto* p = MakePooler({{"Enemy", "Tests/Pool/Enemy", 1}});
  auto* hero = GameObject::Create("Hero");
  GameObject* bound = ObjectPooler::SpawnFromPool("Enemy", {});
  // Moved away from the pooler so that it outlives the pooler and can still run its disable hook.
  bound->transform()->SetParent(hero->transform());
  Destroy(p->gameObject());
  eng.Step();
  EXPECT_EQ(ObjectPooler::Ins(), nullptr);
  // A return with no pooler does nothing, since objects may be disabled after it during shutdown.
  // A spawn in the same state throws, as checked last.
  EXPECT_NO_THROW(hero->SetActive(false));
  EXPECT_EQ(Debug::CountCaptured(LogLevel::Error), 0);
  EXPECT_EQ(ThrownMessage([] { ObjectPooler::SpawnFromPool("Enemy", {}); }), "Pool with tag Enemy doesn't exist.");
}

}  // namespace
