/*
 * Runs small physics scenes and checks which contact hooks fire, on which side and in what order.
 * The tests build named static boxes and moving circles whose recorders append to a shared text
 * log, then advance the fixture's engine and count or order the entries. Where text is not enough,
 * a test reads the recorder's stored collision copies, or hangs an action on a recorder to change
 * the scene from inside a hook. Counts run from the last clear of the log, so a phase that is
 * judged alone has to clear it first.
 */
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"
#include "engine/log/Debug.h"

using namespace engine;
using Log = std::vector<std::string>;

class ContactsTest : public PhysicsTest {};

TEST_F(ContactsTest, BodyCrossingATriggerGetsEnterThenStaysThenExitOnBothSides) {
  StaticBox("Line", {0, 0}, {10, 0.2f}, /*trigger=*/true);
  auto* enemy = DynamicCircle("Enemy", {0, 1}, 0.25f, {0, -5});
  // After 0.1 s at 5 units/s the centre is at y = 0.5 and the circle's lower edge at 0.25, still
  // above the line's top at 0.1.
  eng.RunFor(0.1);
  EXPECT_TRUE(ContactLog().empty()) << "nothing touches yet";
  eng.RunFor(0.5);  // 3 units down: through the line and out again
  ASSERT_LT(enemy->position().y, -0.5f);

  EXPECT_EQ(CountLog("Enemy:TriggerEnter:Line"), 1);
  EXPECT_EQ(CountLog("Line:TriggerEnter:Enemy"), 1);
  EXPECT_EQ(CountLog("Enemy:TriggerExit:Line"), 1);
  EXPECT_EQ(CountLog("Line:TriggerExit:Enemy"), 1);
  const int stays = CountLog("Enemy:TriggerStay:Line");
  EXPECT_GE(stays, 2) << "0.7 units of overlap at 0.1 units per step";
  // Both sides must hear the same number of stays, whatever the exact number is; only the lower
  // bound above depends on the step length.
  EXPECT_EQ(CountLog("Line:TriggerStay:Enemy"), stays);
  const int enter = IndexInLog("Enemy:TriggerEnter:Line");
  const int firstStay = IndexInLog("Enemy:TriggerStay:Line");
  const int exit = IndexInLog("Enemy:TriggerExit:Line");
  // IndexInLog gives -1 for a missing entry, which would pass as "earlier". The counts above rule
  // that out, so these comparisons really test the order.
  EXPECT_LT(enter, firstStay);
  EXPECT_LT(firstStay, exit);
  for (const auto& e : ContactLog()) EXPECT_EQ(e.find("Collision"), std::string::npos) << e;
}

TEST_F(ContactsTest, CollisionCarriesTheOtherColliderNormalPointsAndRelativeVelocity) {
  auto* wall = StaticBox("Wall", {2, 0}, {0.2f, 10}, /*trigger=*/false);
  wall->gameObject()->set_tag("Wall");
  auto* shot = DynamicCircle("Shot", {0, 0}, 0.25f, {5, 0});
  auto* shotLog = shot->GetComponent<ContactRecorder>();
  auto* wallLog = wall->GetComponent<ContactRecorder>();
  // Stops as soon as the shot has recorded a collision, so the first entry is the enter. The shot
  // touches when its centre reaches 1.9 - 0.25 = 1.65, after about 0.33 s; the 2 s are only a
  // limit.
  eng.RunUntil([&] { return !shotLog->collisions.empty(); }, 2.0);
  ASSERT_FALSE(shotLog->collisions.empty());
  ASSERT_FALSE(wallLog->collisions.empty());

  // This refers into the recorder's vector, which later steps can reallocate and the test clears
  // further down. Read everything needed from it before the engine runs again.
  const Collision2D& hit = shotLog->collisions.front();
  EXPECT_EQ(CountLog("Shot:CollisionEnter:Wall"), 1);
  EXPECT_EQ(CountLog("Wall:CollisionEnter:Shot"), 1);
  EXPECT_TRUE(hit.collider()->CompareTag("Wall"));
  EXPECT_EQ(hit.otherCollider()->gameObject(), shot->gameObject());
  EXPECT_EQ(hit.gameObject(), wall->gameObject());
  EXPECT_EQ(hit.rigidbody(), nullptr) << "the wall is static";
  EXPECT_EQ(hit.otherRigidbody(), shot);
  ASSERT_GE(hit.contactCount(), 1);
  const ContactPoint2D& p = hit.GetContact(0);
  EXPECT_NEAR(p.normal.x, -1.0f, 1e-4f) << "from the wall towards the shot";
  EXPECT_NEAR(p.normal.y, 0.0f, 1e-4f);
  EXPECT_NEAR(p.point.x, 1.9f, 0.11f) << "at the wall's face";
  EXPECT_NEAR(hit.relativeVelocity().x, -5.0f, 1e-3f) << "the approach speed, before the solver";
  EXPECT_EQ(hit.GetContact(5).collider, nullptr) << "out of range: an empty point";

  // The wall's copy of the same contact is mirrored: the other collider is now the shot, and the
  // normal and the relative velocity change sign.
  const Collision2D& seen = wallLog->collisions.front();
  EXPECT_EQ(seen.collider()->gameObject(), shot->gameObject());
  EXPECT_NEAR(seen.GetContact(0).normal.x, 1.0f, 1e-4f);
  EXPECT_NEAR(seen.relativeVelocity().x, 5.0f, 1e-3f);

  // Resting against the wall gives Stay; leaving it gives Exit without points.
  shot->set_velocity({0.5f, 0});
  // The small velocity towards the wall keeps the shot pressed against it, so the pair goes on
  // touching and Stay can be reported.
  eng.RunFor(0.2);
  EXPECT_GE(CountLog("Shot:CollisionStay:Wall"), 1);
  // Drops the enter and stay records, so that the last collision read below can come only from the
  // steps after the move.
  shotLog->collisions.clear();
  // Moving the shot far away ends the contact without a bounce. The velocity is zeroed as well, so
  // that it does not travel back to the wall.
  shot->set_position({-3, 0});
  shot->set_velocity({});
  eng.RunFor(0.1);
  EXPECT_EQ(CountLog("Shot:CollisionExit:Wall"), 1);
  ASSERT_FALSE(shotLog->collisions.empty());
  EXPECT_EQ(shotLog->collisions.back().contactCount(), 0);
}

TEST_F(ContactsTest, ColliderSwitchedOffAndOnReportsEnterAgainForBodiesInside) {
  auto* line = StaticBox("Line", {0, 0}, {4, 4}, /*trigger=*/true);
  DynamicCircle("Enemy", {0, 0}, 0.25f);
  // The circle starts in the middle of the trigger and never moves, so each later exit or enter
  // comes from the switching alone.
  eng.RunFor(0.1);
  ASSERT_EQ(CountLog("Enemy:TriggerEnter:Line"), 1);

  struct Case {
    const char* name;
    std::function<void()> off, on;
    // True runs a step while the trigger is off, so the exit is seen before it is switched on.
    // With false, both switches happen before the next step, which must still report an exit and
    // an enter.
    bool stepBetween;
  };
  const Case cases[] = {
      {"collider off, step, on", [&] { line->set_enabled(false); }, [&] { line->set_enabled(true); }, true},
      {"collider off and on within a frame", [&] { line->set_enabled(false); }, [&] { line->set_enabled(true); },
       false},
      {"object off and on within a frame", [&] { line->gameObject()->SetActive(false); },
       [&] { line->gameObject()->SetActive(true); }, false},
  };
  // Each case ends with the trigger on and the body inside, which is the state the next case
  // starts from.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ContactLog().clear();
    c.off();
    if (c.stepBetween) {
      eng.RunFor(0.1);
      EXPECT_EQ(CountLog("Enemy:TriggerExit:Line"), 1);
      EXPECT_EQ(CountLog("Enemy:TriggerStay:Line"), 0);
    }
    c.on();
    eng.RunFor(0.1);
    // The log is not cleared after the step in between, so a count of 1 here also shows that
    // switching on adds no second exit.
    EXPECT_EQ(CountLog("Enemy:TriggerExit:Line"), 1);
    EXPECT_EQ(CountLog("Enemy:TriggerEnter:Line"), 1) << "reported again for the body inside";
    EXPECT_LT(IndexInLog("Enemy:TriggerExit:Line"), IndexInLog("Enemy:TriggerEnter:Line"));
  }
}

TEST_F(ContactsTest, DeactivatingAnObjectEndsItsContactsAndOnlyTheOtherSideHearsTheExit) {
  StaticBox("Moat", {0, 0}, {4, 4}, /*trigger=*/true);
  auto* enemy = DynamicCircle("Enemy", {0, 0}, 0.25f);
  eng.RunFor(0.1);
  ContactLog().clear();
  enemy->gameObject()->SetActive(false);
  eng.RunFor(0.1);
  // Comparing the whole log, not a count, also proves that the enemy heard nothing and that no
  // stay slipped in.
  EXPECT_EQ(ContactLog(), (Log{"Moat:TriggerExit:Enemy"}));

  // Back from the pool: enter again, and the body kept its settings.
  ContactLog().clear();
  enemy->gameObject()->SetActive(true);
  eng.RunFor(0.1);
  EXPECT_EQ(CountLog("Enemy:TriggerEnter:Moat"), 1);
  EXPECT_EQ(CountLog("Moat:TriggerEnter:Enemy"), 1);

  // A destroyed collider can be handed to nobody: its contacts end silently.
  ContactLog().clear();
  Destroy(enemy->gameObject());
  eng.RunFor(0.1);
  EXPECT_TRUE(ContactLog().empty());
}

TEST_F(ContactsTest, NoCallbackReachesAnObjectSwitchedOffOrDestroyedEarlierInTheDispatch) {
  StaticBox("Line", {0, 0}, {10, 1}, /*trigger=*/true);
  // A, B and C start at the same height with the same speed and lie within the line's width, so
  // they enter in the same step: the edge of each reaches the line's top at 0.5 after 1.25 units,
  // or 0.125 s.
  auto* a = DynamicCircle("A", {-2, 2}, 0.25f, {0, -10});
  auto* b = DynamicCircle("B", {2, 2}, 0.25f, {0, -10});
  // Whichever of A and B hears its enter first switches the other off.
  a->GetComponent<ContactRecorder>()->onContact = [&](const std::string&, Collider2D*) {
    b->gameObject()->SetActive(false);
  };
  b->GetComponent<ContactRecorder>()->onContact = [&](const std::string&, Collider2D*) {
    a->gameObject()->SetActive(false);
  };
  // A second receiver on C that comes after one that switches C off hears nothing.
  auto* c = DynamicCircle("C", {0, 2}, 0.25f, {0, -10});
  c->GetComponent<ContactRecorder>()->onContact = [&](const std::string&, Collider2D*) {
    c->gameObject()->SetActive(false);
  };
  // DynamicCircle has already added a recorder to C, so this is the second one. The first logs its
  // entry before its action switches C off, which is why one entry is expected and not none.
  auto* late = c->gameObject()->AddComponent<ContactRecorder>();
  // D and E destroy each other: whichever hears first, the other hears nothing.
  auto* d = DynamicCircle("D", {4, 2}, 0.25f, {0, -10});
  auto* e = DynamicCircle("E", {6, 2}, 0.25f, {0, -10});
  const Ref<GameObject> dObject = d->gameObject(), eObject = e->gameObject();
  d->GetComponent<ContactRecorder>()->onContact = [eObject](const std::string&, Collider2D*) { Destroy(eObject); };
  e->GetComponent<ContactRecorder>()->onContact = [dObject](const std::string&, Collider2D*) { Destroy(dObject); };
  (void)late;
  eng.RunFor(0.3);

  // The sum is checked because the order in which A and B are told is left open; the test holds
  // for either.
  const int aHeard = CountLog("A:TriggerEnter:Line"), bHeard = CountLog("B:TriggerEnter:Line");
  EXPECT_EQ(aHeard + bHeard, 1) << "A and B entered in the same step; only the first was told";
  EXPECT_EQ(CountLog("C:TriggerEnter:Line"), 1) << "logged once: the second recorder on C heard nothing";
  EXPECT_EQ(CountLog("D:TriggerEnter:Line") + CountLog("E:TriggerEnter:Line"), 1);
  EXPECT_EQ(CountLog("Line:TriggerEnter:D") + CountLog("Line:TriggerEnter:E"), 1)
      << "the line is told of the survivor only, once the other is destroyed";
}

TEST_F(ContactsTest, CallbacksGoToEveryBehaviourOnTheColliderAndTheRigidbodyObject) {
  StaticBox("Line", {0, 0}, {10, 1}, /*trigger=*/true);
  // The body sits on the parent and the collider on the child, so the two objects that should hear
  // the contact are different.
  auto* parent = MakeObject("Body", {0, 3});
  auto* rb = parent->AddComponent<Rigidbody2D>();
  rb->set_velocity({0, -10});
  parent->AddComponent<ContactRecorder>();
  auto* child = GameObject::Create("Model", parent->transform());
  child->transform()->set_localPosition({0, 0, 0});
  child->AddComponent<CircleCollider2D>()->set_radius(0.25f);
  auto* first = child->AddComponent<ContactRecorder>();
  child->AddComponent<ContactRecorder>();
  // An exception in one receiver is logged and ends only that call.
  first->onContact = [](const std::string&, Collider2D*) { throw std::runtime_error("boom"); };
  Debug::SetEcho(false);
  // The circle has to fall 2.25 units to touch the line, 0.225 s at 10 units/s, so the run ends
  // with it inside and no exit yet.
  eng.RunFor(0.3);
  Debug::SetEcho(true);
  // Both recorders on the child are counted, including the one that throws, because an entry is
  // logged before the action runs. The second one shows that the exception did not stop the
  // dispatch.
  EXPECT_EQ(CountLog("Model:TriggerEnter:Line"), 2);
  EXPECT_EQ(CountLog("Body:TriggerEnter:Line"), 1);
  // The line is told of the collider, so the log names the child that carries it and not the
  // parent with the body.
  EXPECT_EQ(CountLog("Line:TriggerEnter:Model"), 1);
  EXPECT_TRUE(Debug::CapturedContains("OnTriggerEnter2D: boom"));
}

// The projectile's pattern: velocity set every frame from a direction that a wall reflects.
class BouncingShot : public Behaviour {
 public:
  // A unit vector, so the speed is the factor 10 in Update: 6 units/s sideways and 8 upwards.
  Vector2 dir{0.6f, 0.8f};
  int bounces = 0;
  // Setting the velocity anew each frame overrides what the solver made of it at the wall, so only
  // dir decides where the shot flies.
  void Update() override { GetComponent<Rigidbody2D>()->set_velocity(dir * 10.0f); }
  void OnCollisionEnter2D(const Collision2D& c) override {
    if (!c.collider()->CompareTag("Wall")) return;
    const Vector2 n = c.GetContact(0).normal;
    // Mirrors dir at the wall and keeps its length, provided n is a unit vector. At the right wall
    // n is (-1, 0), the dot product is -0.6, and (0.6, 0.8) becomes (-0.6, 0.8).
    dir = dir - n * (2 * Vector2::Dot(dir, n));
    ++bounces;
  }
};

TEST_F(ContactsTest, ProjectileBouncesOffWallsByTheFirstContactNormal) {
  // A height of 40 reaches up to y = 20, well above the 12.8 units the shot climbs in 1.6 s, so it
  // cannot leave over the top.
  for (float x : {-3.0f, 3.0f}) StaticBox("Wall", {x, 0}, {0.2f, 40}, false)->gameObject()->set_tag("Wall");
  auto* shot = DynamicCircle("Shot", {0, 0}, 0.1f);
  shot->set_collisionDetectionMode(CollisionDetectionMode2D::Continuous);
  auto* ctl = shot->gameObject()->AddComponent<BouncingShot>();
  eng.RunFor(1.6);  // 6 units/s sideways: the right wall at 0.47 s, the left at 1.4 s
  EXPECT_EQ(ctl->bounces, 2);
  // Two reflections at parallel walls cancel out, so the starting direction must come back. A
  // doubled or missed bounce would flip the sign of x.
  EXPECT_NEAR(ctl->dir.x, 0.6f, 1e-4f);
  EXPECT_NEAR(ctl->dir.y, 0.8f, 1e-4f);
  EXPECT_GT(shot->position().x, -2.9f);
  EXPECT_LT(shot->position().x, 2.9f);
  EXPECT_GT(shot->position().y, 12.0f) << "the vertical speed is kept";
}
