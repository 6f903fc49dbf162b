#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "PhysicsTestKit.h"
#include "engine/core/RectTransform.h"

using namespace engine;

// The physics world hands the scene to Box2D only when something that can move a collider has
// changed since the last hand-over; these cases change one such thing between two queries with
// no step in between, and the second query must see it.
class PhysicsSyncTest : public PhysicsTest {};

namespace {
constexpr int kLayer = 9, kOtherLayer = 10;

bool Found(Vector2 at, int mask = Physics2D::AllLayers) { return Physics2D::OverlapPoint(at, mask) != nullptr; }
}  // namespace

TEST_F(PhysicsSyncTest, QueriesSeeEveryChangeMadeSinceTheLastQuery) {
  // A unit box "Target" at (1, 0) under "Holder" at the origin; each case expects it found at
  // `after` (and no longer at `before`, when given) once the change is made.
  struct Scene {
    GameObject* holder;
    BoxCollider2D* box;
  };
  struct Case {
    const char* name;
    std::function<void(Scene&)> change;
    Vector2 after;
    bool gone;  // the point (1, 0) no longer holds it
    int mask = Physics2D::AllLayers;
  };
  const Case cases[] = {
      {"own transform moved", [](Scene& s) { s.box->transform()->set_position({5, 0, 0}); }, {5, 0}, true},
      {"parent moved", [](Scene& s) { s.holder->transform()->set_localPosition({0, 4, 0}); }, {1, 4}, true},
      {"parent scaled", [](Scene& s) { s.holder->transform()->set_localScale({3, 3, 1}); }, {3, 1.2f}, true},
      {"parent turned", [](Scene& s) { s.holder->transform()->set_localRotationZ(90); }, {0, 1}, true},
      {"parent turned through its world rotation",
       [](Scene& s) { s.holder->transform()->set_rotationZ(180); }, {-1, 0}, true},
      {"moved under another parent, keeping its local place",
       [](Scene& s) {
         auto* other = GameObject::Create("Other");
         other->transform()->set_position({0, -6, 0});
         s.box->transform()->SetParent(other->transform(), false);
       },
       {1, -6}, true},
      {"parent moved under a moved parent, keeping its local place",
       [](Scene& s) {
         auto* other = GameObject::Create("Other");
         other->transform()->set_position({0, -6, 0});
         s.holder->transform()->SetParent(other->transform(), false);
       },
       {1, -6}, true},
      {"offset", [](Scene& s) { s.box->set_offset({0, 2}); }, {1, 2}, true},
      {"size", [](Scene& s) { s.box->set_size({4, 4}); }, {2.8f, 1.8f}, false},
      {"layer", [](Scene& s) { s.box->gameObject()->set_layer(kOtherLayer); }, {1, 0}, false, 1 << kOtherLayer},
      {"switched off", [](Scene& s) { s.box->gameObject()->SetActive(false); }, {99, 99}, true},
      {"collider disabled", [](Scene& s) { s.box->set_enabled(false); }, {99, 99}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    s.holder = MakeObject("Holder", {0, 0});
    auto* target = GameObject::Create("Target", s.holder->transform());
    target->transform()->set_localPosition({1, 0, 0});
    target->set_layer(kLayer);
    s.box = target->AddComponent<BoxCollider2D>();
    ASSERT_TRUE(Found({1, 0}));
    ASSERT_FALSE(Found(c.after, c.mask) && c.after != Vector2(1, 0));
    c.change(s);
    if (c.after != Vector2(99, 99)) {
      EXPECT_TRUE(Found(c.after, c.mask));
    }
    if (c.gone) {
      EXPECT_FALSE(Found({1, 0}));
    }
    if (c.mask != Physics2D::AllLayers) {
      EXPECT_FALSE(Found({1, 0}, 1 << kLayer));
    }
    Destroy(s.holder);
    if (auto* other = GameObject::Find("Other")) Destroy(other);
    eng.Step();
  }
}

TEST_F(PhysicsSyncTest, SwitchedOnAndResizedCollidersAreFoundAtOnce) {
  auto* go = MakeObject("Ball", {0, 0});
  go->SetActive(false);
  auto* circle = go->AddComponent<CircleCollider2D>();
  EXPECT_FALSE(Found({0, 0}));
  go->SetActive(true);
  EXPECT_TRUE(Found({0, 0}));
  EXPECT_FALSE(Found({1.5f, 0}));
  circle->set_radius(2);
  EXPECT_TRUE(Found({1.5f, 0}));
  // Off and on again between two queries, as a pooled object is taken again.
  go->SetActive(false);
  EXPECT_FALSE(Found({0, 0}));
  go->SetActive(true);
  EXPECT_TRUE(Found({0, 0}));
  circle->set_enabled(false);
  EXPECT_FALSE(Found({0, 0}));
  circle->set_enabled(true);
  EXPECT_TRUE(Found({0, 0}));
}

TEST_F(PhysicsSyncTest, ACollidersUiParentMovedByItsAnchorsIsFollowed) {
  auto* panel = GameObject::CreateUI("Panel");
  auto* rect = panel->GetComponent<RectTransform>();
  auto* target = GameObject::Create("Target", panel->transform());
  target->AddComponent<BoxCollider2D>();
  ASSERT_TRUE(Found({0, 0}));
  rect->set_anchoredPosition({7, 0});
  EXPECT_TRUE(Found({7, 0}));
  EXPECT_FALSE(Found({0, 0}));
}

// The carrier moves by its velocity; the body below it moves only through the hierarchy.
// However the two came together, the rider's collider is found where it was carried. Each way
// runs in an engine of its own, so none of them sees what another set up.
struct CarriedCase {
  const char* name;
  bool riderFirst;     // the rider's body exists before the carrier has one
  bool parentedLater;  // the rider is put under the carrier after both have bodies
};

inline void PrintTo(const CarriedCase& c, std::ostream* os) { *os << c.name; }

class CarriedBodyTest : public PhysicsTest, public ::testing::WithParamInterface<CarriedCase> {};

TEST_P(CarriedBodyTest, ARigidbodyCarriedByAMovingOneIsFoundWhereItWasCarried) {
  const CarriedCase& c = GetParam();
  auto* carrierGo = MakeObject("Carrier", {0, 0});
  auto* rider = GameObject::Create("Rider", c.parentedLater ? nullptr : carrierGo->transform());
  rider->transform()->set_localPosition({0, 3, 0});
  auto addRider = [&] {
    rider->AddComponent<Rigidbody2D>()->set_bodyType(RigidbodyType2D::Kinematic);
    rider->AddComponent<BoxCollider2D>();
  };
  if (c.riderFirst) addRider();
  auto* carrier = carrierGo->AddComponent<Rigidbody2D>();
  carrier->set_gravityScale(0);
  carrier->set_velocity({2, 0});
  carrierGo->AddComponent<CircleCollider2D>()->set_radius(0.25f);
  if (!c.riderFirst) addRider();
  if (c.parentedLater) rider->transform()->SetParent(carrierGo->transform(), false);
  eng.RunFor(1.0);
  const Vector3 at = rider->transform()->position();
  ASSERT_GT(at.x, 1.5f);
  EXPECT_EQ(Physics2D::OverlapPoint({at.x, at.y}), rider->GetComponent<BoxCollider2D>());
  EXPECT_FALSE(Found({0, 3}));
}

INSTANTIATE_TEST_SUITE_P(Orders, CarriedBodyTest,
                         ::testing::Values(CarriedCase{"CarrierFirst", false, false},
                                           CarriedCase{"RiderFirst", true, false},
                                           CarriedCase{"RiderMovedUnderTheCarrier", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });
