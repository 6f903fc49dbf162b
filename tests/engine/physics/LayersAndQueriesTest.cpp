/*
 * Checks which layers touch each other and what the point, ray and circle queries return. The
 * collision tests overlap or cross two bodies, change the layer matrix and read the shared contact
 * log after some steps. The query tests lay out named colliders and call the static query
 * functions directly, with no step before the call, then compare names, order and hit data. Many
 * checks are tables of cases run in a loop, where a null expected name means that nothing may be
 * found.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsTestKit.h"
#include "engine/log/Debug.h"

using namespace engine;

class LayersAndQueriesTest : public PhysicsTest {};

namespace {
constexpr int kHero = 8, kEnemy = 9, kField = 11, kSupplies = 12;
// Layer n becomes bit n: Mask(9) is 512, and masks for several layers are joined with |.
constexpr int Mask(int layer) { return 1 << layer; }

// Keeps the order of the query's result, so a comparison with a list of names checks the order
// too. The pointers are used unchecked and must not be null.
std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
  std::vector<std::string> out;
  for (auto* c : cs) out.push_back(c->name());
  return out;
}
}  // namespace

TEST_F(LayersAndQueriesTest, CollisionMatrixDecidesWhichLayersMeet) {
  struct Case {
    const char* name;
    int layerA, layerB;
    bool ignoreEnemyPairs;  // IgnoreLayerCollision(kEnemy, kEnemy) and (kEnemy, kHero)
    bool meet;
  };
  const Case cases[] = {
      {"default layers meet", 0, 0, false, true},
      {"enemies meet each other by default", kEnemy, kEnemy, false, true},
      {"enemy pair ignored", kEnemy, kEnemy, true, false},
      {"ignored pair is symmetric", kHero, kEnemy, true, false},
      {"other pairs still meet", kHero, kHero, true, true},
      {"layer 31 works", 31, 0, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ContactLog().clear();
    // Both rules are written in each case, also when false, so a rule set by one case does not
    // leak into the next.
    Physics2D::IgnoreLayerCollision(kEnemy, kEnemy, c.ignoreEnemyPairs);
    Physics2D::IgnoreLayerCollision(kHero, kEnemy, c.ignoreEnemyPairs);
    // Asks with the two layers swapped against the call above, which shows that the order of the
    // arguments does not matter.
    EXPECT_EQ(Physics2D::GetIgnoreLayerCollision(kEnemy, kHero), c.ignoreEnemyPairs);
    // With radii of 0.5 and centres 0.5 apart the circles overlap from the start. One of them is a
    // trigger, so they are not pushed apart and the result depends on the layers alone.
    auto* a = DynamicCircle("A", {0, 0}, 0.5f, {}, /*trigger=*/true, c.layerA);
    auto* b = DynamicCircle("B", {0.5f, 0}, 0.5f, {}, /*trigger=*/false, c.layerB);
    eng.RunFor(0.1);
    EXPECT_EQ(CountLog("A:TriggerEnter:B"), c.meet ? 1 : 0);
    EXPECT_EQ(CountLog("B:TriggerEnter:A"), c.meet ? 1 : 0);
    Destroy(a->gameObject());
    Destroy(b->gameObject());
    // A step after the destruction clears the scene before the next case puts new bodies with the
    // same names in the same place.
    eng.Step();
  }
}

TEST_F(LayersAndQueriesTest, MatrixAndLayerChangesApplyToExistingContacts) {
  auto* a = DynamicCircle("A", {0, 0}, 0.5f, {}, /*trigger=*/true, kEnemy);
  DynamicCircle("B", {0.5f, 0}, 0.5f, {}, /*trigger=*/false, kEnemy);
  eng.RunFor(0.1);
  ASSERT_EQ(CountLog("A:TriggerEnter:B"), 1);

  // Without a third argument the pair becomes ignored. The bodies still overlap, so the exit comes
  // from the rule and not from movement.
  Physics2D::IgnoreLayerCollision(kEnemy, kEnemy);
  eng.RunFor(0.1);
  EXPECT_EQ(CountLog("A:TriggerExit:B"), 1);

  // Only kEnemy against kEnemy is ignored in this test, so moving A to kHero lets the pair meet
  // again. The log was not cleared, hence the total of 2 enters below.
  a->gameObject()->set_layer(kHero);  // a layer change is noticed at the next step
  eng.RunFor(0.1);
  EXPECT_EQ(CountLog("A:TriggerEnter:B"), 2);

  Debug::SetEcho(false);
  // A layer outside 0..31 is reported and changes nothing; reading it back gives false. The echo
  // is off meanwhile, but the message is still captured.
  Physics2D::IgnoreLayerCollision(40, 0);
  Debug::SetEcho(true);
  EXPECT_TRUE(Debug::CapturedContains("layers must be 0..31"));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(40, 0));
}

TEST_F(LayersAndQueriesTest, IgnoredSolidBodiesPassThroughEachOther) {
  Physics2D::IgnoreLayerCollision(kEnemy, kHero);
  auto* enemy = DynamicCircle("Enemy", {0, 0}, 0.5f, {2, 0}, false, kEnemy);
  DynamicCircle("Hero", {2, 0}, 0.5f, {}, false, kHero);
  eng.RunFor(2.0);
  // 2 units/s for 2 s gives x = 4, straight through the hero at x = 2. Had they collided, the
  // enemy would have been held up from x = 1 on.
  EXPECT_NEAR(enemy->position().x, 4.0f, 0.05f);
  EXPECT_TRUE(ContactLog().empty());
}

TEST_F(LayersAndQueriesTest, PointPickPrefersTheHigherPriorityLayer) {
  // The field spans x from -5 to 5 and y from -10 to 10, so it also lies under the crate and the
  // tutorial target. The points there have more than one candidate, and the mask or the priority
  // must decide.
  StaticBox("Field", {0, 0}, {10, 20}, /*trigger=*/true, kField);
  StaticBox("Crate", {1, 1}, {1, 1}, /*trigger=*/true, kSupplies);
  StaticBox("Tutorial", {-3, 0}, {1, 1}, /*trigger=*/true, 13);
  const int fieldAndSupplies = Mask(kField) | Mask(kSupplies);

  struct Case {
    const char* name;
    Vector2 point;
    int mask;
    const char* expected;  // null: nothing
  };
  const Case cases[] = {
      {"crate over the field", {1.2f, 1.2f}, fieldAndSupplies, "Crate"},
      {"crate edge is inside", {1.5f, 1.5f}, fieldAndSupplies, "Crate"},
      {"field beside the crate", {-1, -1}, fieldAndSupplies, "Field"},
      {"mask without the crate", {1.2f, 1.2f}, Mask(kField), "Field"},
      {"tutorial target is not in the mask", {-3, 0}, fieldAndSupplies, "Field"},
      {"tutorial mask", {-3, 0}, Mask(13), "Tutorial"},
      {"outside everything", {20, 20}, Physics2D::AllLayers, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Collider2D* hit = Physics2D::OverlapPoint(c.point, c.mask);
    EXPECT_EQ(hit ? hit->name() : std::string("none"), c.expected ? c.expected : "none");
    // The battlefield pick: a zero-direction cast reports what lies under the point.
    const RaycastHit2D pick = Physics2D::Raycast(c.point, Vector2{}, 15, c.mask);
    EXPECT_EQ(static_cast<bool>(pick), c.expected != nullptr);
    if (pick) {
      EXPECT_EQ(pick.collider->name(), c.expected);
      // Exact comparison is fine here: nothing is travelled, so the distance is plain zero and the
      // point is the one passed in.
      EXPECT_EQ(pick.distance, 0.0f);
      EXPECT_EQ(pick.point, c.point);
    }
  }
  // The list is in picking order, best first, and not in creation order, since the field was made
  // before the crate.
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({1.2f, 1.2f})), (std::vector<std::string>{"Crate", "Field"}));

  // The crate is also the newer collider, so the results so far could come from age alone. Raising
  // the older field above it shows that priority counts before age.
  Physics2D::SetLayerPriority(kField, 100);
  EXPECT_EQ(Physics2D::GetLayerPriority(kField), 100);
  EXPECT_EQ(Physics2D::OverlapPoint({1.2f, 1.2f})->name(), "Field");
}

TEST_F(LayersAndQueriesTest, EqualPriorityPicksTheNewerCollider) {
  StaticBox("Older", {0, 0}, {2, 2}, true);
  StaticBox("Newer", {0, 0}, {2, 2}, true);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->name(), "Newer");
}

TEST_F(LayersAndQueriesTest, RaycastFindsTheNearestColliderInTheMask) {
  StaticBox("Near", {3, 0}, {1, 4}, false, kEnemy);
  StaticBox("Far", {6, 0}, {1, 4}, true, kHero);
  StaticBox("Behind", {-3, 0}, {1, 4}, false, kEnemy);
  // Spans x from 1.25 to 1.75, in front of the others. It would be the nearest hit to the right if
  // the ray did not skip disabled colliders.
  auto* off = StaticBox("Off", {1.5f, 0}, {0.5f, 4}, false, kEnemy);
  off->set_enabled(false);

  struct Case {
    const char* name;
    Vector2 origin, direction;
    float distance;
    int mask;
    const char* expected;
    float hitX;
  };
  const Case cases[] = {
      {"nearest", {0, 0}, {1, 0}, Physics2D::Infinity, Physics2D::AllLayers, "Near", 2.5f},
      {"direction need not be unit", {0, 0}, {7, 0}, Physics2D::Infinity, Physics2D::AllLayers, "Near", 2.5f},
      {"mask skips the near one; triggers count", {0, 0}, {1, 0}, 100, Mask(kHero), "Far", 5.5f},
      {"too short", {0, 0}, {1, 0}, 2, Physics2D::AllLayers, nullptr, 0},
      {"other way", {0, 0}, {-1, 0}, 10, Physics2D::AllLayers, "Behind", -2.5f},
      {"nothing up there", {0, 0}, {0, 1}, 10, Physics2D::AllLayers, nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance, c.mask);
    // An assertion, because the checks below use the collider, which a miss does not have.
    ASSERT_EQ(static_cast<bool>(hit), c.expected != nullptr);
    if (!hit) continue;
    EXPECT_EQ(hit.collider->name(), c.expected);
    EXPECT_NEAR(hit.point.x, c.hitX, 1e-4f);
    // The rays with an expected hit start at the origin and run along x, so the distance is the
    // absolute value of the hit's x.
    EXPECT_NEAR(hit.distance, std::fabs(c.hitX), 1e-4f);
    // The normal points back against the ray: a hit on the right has -1, one on the left +1.
    EXPECT_NEAR(hit.normal.x, c.hitX > 0 ? -1.0f : 1.0f, 1e-4f);
    EXPECT_EQ(hit.transform(), hit.collider->transform());
    // A fraction of an endless ray says nothing useful, so it is checked for finite lengths only:
    // the hit at 5.5 on a ray of 100 gives 0.055.
    if (std::isfinite(c.distance)) {
      EXPECT_NEAR(hit.fraction, hit.distance / c.distance, 1e-5f);
    }
  }

  const auto all = Physics2D::RaycastAll({-10, 0}, {1, 0}, 30);
  // The hits are sorted along the ray, not by creation: "Behind" was made third but comes first.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].collider->name(), "Behind");
  EXPECT_EQ(all[1].collider->name(), "Near");
  EXPECT_EQ(all[2].collider->name(), "Far");
  // The segment ends at x = 4, past the near box at 2.5 but short of the far one at 5.5. The next
  // one ends at 2, before either, and passes only the disabled box.
  EXPECT_EQ(Physics2D::LinecastAll({0, 0}, {4, 0}).size(), 1u);
  EXPECT_FALSE(Physics2D::Linecast({0, 0}, {2, 0}));

  // Starting inside a shape reports it at distance 0, then the rest along the ray.
  const auto fromInside = Physics2D::RaycastAll({3, 0}, {1, 0}, 10);
  ASSERT_EQ(fromInside.size(), 2u);
  EXPECT_EQ(fromInside[0].collider->name(), "Near");
  EXPECT_EQ(fromInside[0].distance, 0.0f);
  EXPECT_EQ(fromInside[1].collider->name(), "Far");
}

TEST_F(LayersAndQueriesTest, OverlapCircleFindsOverlappingCollidersInCreationOrder) {
  auto* e1 = DynamicCircle("E1", {1, 0}, 0.5f, {}, false, kEnemy);
  DynamicCircle("E2", {-1, 0}, 0.5f, {}, false, kEnemy);
  DynamicCircle("E3", {0, 3}, 0.5f, {}, false, kEnemy);
  StaticBox("Line", {0, -2.2f}, {10, 0.2f}, true, 0);
  DynamicCircle("Hero", {0, 0}, 0.5f, {}, false, kHero);

  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1.0f, Mask(kEnemy))),
            (std::vector<std::string>{"E1", "E2"}));
  // The gap to the line is 2.1 and to E3 2.5, so a radius of 2.6 takes in both. The hero is
  // nearest yet comes last, which shows that distance does not affect the order.
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 2.6f)),
            (std::vector<std::string>{"E1", "E2", "E3", "Line", "Hero"}));
  EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.1f, Mask(kEnemy)), nullptr);
  EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.1f)->name(), "Hero");
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, -1.0f, Mask(kEnemy)).empty());

  // Moved by code, switched off: the query sees it at once, without a step.
  e1->transform()->set_position({0, 10});
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 10}, 0.2f)), (std::vector<std::string>{"E1"}));
  e1->gameObject()->SetActive(false);
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 10}, 0.2f).empty());
  // Switched on again first, so that the empty result below can come only from the body not being
  // simulated.
  e1->gameObject()->SetActive(true);
  e1->set_simulated(false);
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 10}, 0.2f).empty()) << "a body that is not simulated is not found";
}

TEST_F(LayersAndQueriesTest, BadQueryInputFindsNothing) {
  // The field covers the origin, so the overlap queries below would find it if the bad number were
  // treated as zero.
  StaticBox("Field", {0, 0}, {10, 20}, true, kField);
  const float nan = std::nanf("");
  EXPECT_TRUE(Physics2D::OverlapCircleAll({nan, 0}, 1).empty());
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, nan).empty());
  EXPECT_EQ(Physics2D::OverlapPoint({0, nan}), nullptr);
  EXPECT_FALSE(Physics2D::Raycast({nan, 0}, {1, 0}));
  EXPECT_EQ(Physics2D::Raycast({20, 0}, {Physics2D::Infinity, 0}, 50).collider, nullptr);
  EXPECT_EQ(Physics2D::Raycast({20, 0}, {-1, 0}, nan).collider, nullptr);
  EXPECT_EQ(Physics2D::Raycast({20, 0}, {-1, 0}, -5).collider, nullptr);
  // The same origin and direction as in the two checks above, so those miss because of their
  // distance and not because the field is out of the way.
  EXPECT_EQ(Physics2D::Raycast({20, 0}, {-1, 0}).collider->name(), "Field") << "an endless ray";
}
