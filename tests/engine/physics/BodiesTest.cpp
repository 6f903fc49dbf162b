/*
 * Exercises bodies and colliders by running the engine for known stretches of time and comparing
 * velocities, positions and logged contacts with values worked out by hand. Physics advances in
 * fixed steps of 0.02 s of game time, so expected values are built from whole steps and many
 * tolerances leave room for about one step more or less. The fixture supplies the engine and the
 * object builders, while contacts arrive as text in a shared log that the cases count and clear.
 */
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"

using namespace engine;

// Adds nothing to the shared fixture; it gives these cases a suite name of their own.
class BodiesTest : public PhysicsTest {};

TEST_F(BodiesTest, AForceActsOverOneFixedStep_AnImpulseAtOnce) {
  struct Case {
    const char* name;
    float mass;
    Vector2 force;
    ForceMode2D mode;
    Vector2 expected;  // velocity after one step
  };
  // A force is divided by the mass and multiplied by the step: 3000 / 100 * 0.02 = 0.6 and 5 / 1 *
  // 0.02 = 0.1. An impulse is divided by the mass alone: 2 / 4 = 0.5 and -8 / 4 = -2.
  const Case cases[] = {
      {"push of value 2 on a body of mass 100", 100, {0, 3000}, ForceMode2D::Force, {0, 0.6f}},
      {"unit mass", 1, {5, 0}, ForceMode2D::Force, {0.1f, 0}},
      {"impulse", 4, {2, -8}, ForceMode2D::Impulse, {0.5f, -2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* rb = DynamicCircle("Enemy", {0, 0}, 0.5f);
    rb->set_mass(c.mass);
    // Lets the body enter the world before it is pushed; the next test covers a push that comes
    // earlier.
    OneStep(eng);
    rb->AddForce(c.force, c.mode);
    // An impulse shows in the velocity before any step has run, whereas a force needs the step
    // below.
    if (c.mode == ForceMode2D::Impulse) {
      EXPECT_NEAR(rb->velocity().x, c.expected.x, 1e-5f);
      EXPECT_NEAR(rb->velocity().y, c.expected.y, 1e-5f);
    }
    OneStep(eng);
    EXPECT_NEAR(rb->velocity().x, c.expected.x, 1e-5f);
    EXPECT_NEAR(rb->velocity().y, c.expected.y, 1e-5f);
    // Half a second is 25 more steps. A force that kept acting would add 0.6 in each and take the
    // first case to 15.6.
    eng.RunFor(0.5);
    EXPECT_NEAR(rb->velocity().y, c.expected.y, 1e-5f) << "the force does not go on acting";
    Destroy(rb->gameObject());
  }
}

TEST_F(BodiesTest, ForceAddedInAFrameWithoutAStepActsInTheNextStep) {
  auto* rb = DynamicCircle("Enemy", {0, 0}, 0.5f);
  rb->set_mass(100);
  rb->AddForce({0, 3000});  // before the body exists in the world
  eng.Step(0.01);           // half a step: no step yet
  EXPECT_EQ(rb->velocity().y, 0.0f);
  // The two halves add up to one step of 0.02 s. The force has to wait through the first frame and
  // then act in full: 3000 / 100 * 0.02 = 0.6.
  eng.Step(0.01);
  EXPECT_NEAR(rb->velocity().y, 0.6f, 1e-5f);
}

TEST_F(BodiesTest, MassDecidesWhoPushesWhom) {
  // A walking enemy of mass 1 runs into one of mass 100 that stands still (pushed or stunned).
  auto* walker = DynamicCircle("Walker", {0, 0}, 0.5f, {2, 0});
  auto* heavy = DynamicCircle("Heavy", {1.5f, 0}, 0.5f);
  heavy->set_mass(100);
  // The gap between the circles is 1.5 - 0.5 - 0.5 = 0.5, so at 2 units/s they meet after 0.25 s,
  // halfway through the run. Shared over a mass of 101, the momentum of 2 gives about 0.02
  // units/s, well under both limits.
  eng.RunFor(0.5);
  EXPECT_GE(CountLog("Walker:CollisionEnter:Heavy"), 1);
  EXPECT_LT(heavy->velocity().x, 0.05f);
  EXPECT_LT(walker->velocity().x, 0.2f) << "the light one is stopped";

  // Placed at y = 3 to stay clear of the first pair, which is still in the world.
  auto* light = DynamicCircle("Light", {0, 3}, 0.5f, {2, 0});
  auto* other = DynamicCircle("Other", {1.5f, 3}, 0.5f);
  eng.RunFor(0.5);
  EXPECT_GT(other->velocity().x, 0.5f) << "equal masses share the motion";
  EXPECT_NEAR(light->velocity().x + other->velocity().x, 2.0f, 0.05f) << "momentum is kept";
}

TEST_F(BodiesTest, FastBulletDoesNotTunnelThroughAThinWall) {
  struct Case {
    const char* name;
    RigidbodyType2D wallType;
    CollisionDetectionMode2D mode;
    bool stopped;
  };
  // The detection mode matters against a wall with a dynamic body; a static wall stops the bullet
  // in either mode. In the last row the bullet goes from x = 3.6 to 5.4 in one step and never
  // overlaps the wall at 5.
  const Case cases[] = {
      {"static wall, discrete", RigidbodyType2D::Static, CollisionDetectionMode2D::Discrete, true},
      {"static wall, continuous", RigidbodyType2D::Static, CollisionDetectionMode2D::Continuous, true},
      {"moving wall, continuous bullet", RigidbodyType2D::Dynamic, CollisionDetectionMode2D::Continuous, true},
      {"moving wall, discrete: tunnels", RigidbodyType2D::Dynamic, CollisionDetectionMode2D::Discrete, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ContactLog().clear();
    auto* wall = StaticBox("Wall", {5, 0}, {0.05f, 4}, false);
    Rigidbody2D* wallBody = nullptr;
    if (c.wallType != RigidbodyType2D::Static) {
      wallBody = wall->gameObject()->AddComponent<Rigidbody2D>();
      wallBody->set_mass(1000);
      // Keeps the wall at x = 5 when it is hit, although its body is dynamic and so counts as a
      // moving one for the bullet.
      wallBody->set_constraints(RigidbodyConstraints2D::FreezeAll);
    }
    // 90 units/s: 1.8 units per step against a wall 0.05 thick.
    auto* shot = DynamicCircle("Shot", {0, 0}, 0.05f, {90, 0});
    shot->set_collisionDetectionMode(c.mode);
    // Unhindered, the bullet would cover 22.5 units in this time, so its side of x = 5 tells
    // clearly whether it was stopped.
    eng.RunFor(0.25);
    EXPECT_EQ(shot->position().x < 5, c.stopped) << shot->position().x;
    EXPECT_EQ(CountLog("Shot:CollisionEnter:Wall"), c.stopped ? 1 : 0);
    if (wallBody) {
      EXPECT_NEAR(wallBody->position().x, 5.0f, 1e-4f) << "frozen in place";
    }
    Destroy(wall->gameObject());
    Destroy(shot->gameObject());
    eng.Step();
  }
}

TEST_F(BodiesTest, StepsFollowScaledTime_NoneAtTimeScaleZero) {
  // The enemy stays inside this trigger, which logs one stay per step, so counting those entries
  // counts the steps. At most it drifts 0.25 units in a round, far from the edge 2 units away.
  StaticBox("Moat", {0, 0}, {4, 4}, true);
  auto* rb = DynamicCircle("Enemy", {0, 0}, 0.25f);
  struct Case {
    float scale;
    int steps;  // per second of real time, at 0.02 s of game time per step
  };
  for (const Case c : {Case{1, 50}, Case{0, 0}, Case{2.5f, 125}, Case{0.5f, 25}}) {
    SCOPED_TRACE(c.scale);
    Time::timeScale = c.scale;
    // Runs at the new scale before counting starts, so time left over from the old scale does not
    // blur the result.
    eng.RunFor(0.5);  // settle the accumulator
    ContactLog().clear();
    rb->set_velocity({0.1f, 0});
    const float x0 = rb->position().x;
    eng.RunFor(1.0);
    EXPECT_NEAR(CountLog("Enemy:TriggerStay:Moat"), c.steps, 1);
    // At scale 2.5 this is 0.1 * 125 * 0.02 = 0.25 units. One step moves the body 0.002, so the
    // tolerance allows a single step of difference.
    EXPECT_NEAR(rb->position().x - x0, 0.1f * c.steps * 0.02f, 0.003f);
    rb->set_velocity({});
  }
}

TEST_F(BodiesTest, TransformsAndBodiesFollowEachOther) {
  auto* rb = DynamicCircle("Enemy", {1, 2}, 0.5f, {1, 0});
  eng.RunFor(1.0);
  EXPECT_NEAR(rb->transform()->position().x, 2.0f, 0.03f) << "the body moves its transform";
  EXPECT_EQ(rb->transform()->position().y, 2.0f);

  // Moved by code: a teleport before the next step, velocity kept.
  rb->transform()->set_position({-3, -4, 1});
  // The velocity of 1 survives the teleport, so one step adds 0.02 to the new x of -3.
  OneStep(eng);
  EXPECT_NEAR(rb->position().x, -3 + 0.02f, 1e-4f);
  EXPECT_EQ(rb->position().y, -4.0f);
  EXPECT_EQ(rb->transform()->position().z, 1.0f) << "depth is left alone";

  rb->set_position({5, 5});
  // No step runs in between: setting the body's position moves the transform at once and keeps its
  // depth of 1.
  EXPECT_EQ(rb->transform()->position(), Vector3(5, 5, 1));

  // Settings made while inactive are kept for the next activation.
  rb->gameObject()->SetActive(false);
  rb->set_velocity({0, -2});
  rb->gameObject()->SetActive(true);
  // From y = 5 at -2 units/s for half a second, the body ends at 4, which shows that the velocity
  // set while inactive was used.
  eng.RunFor(0.5);
  EXPECT_NEAR(rb->position().y, 4.0f, 0.03f);
}

TEST_F(BodiesTest, ChildCollidersMoveWithTheParentBody_ScaleSizesTheShape) {
  auto* enemy = MakeObject("Enemy", {0, 0});
  auto* rb = enemy->AddComponent<Rigidbody2D>();
  auto* model = GameObject::Create("Model", enemy->transform());
  model->transform()->set_localPosition({2, 0, 0});
  auto* circle = model->AddComponent<CircleCollider2D>();
  circle->set_radius(0.5f);
  // The child has no body of its own, so its collider attaches to the one on its parent.
  EXPECT_EQ(circle->attachedRigidbody(), rb);

  rb->set_velocity({0, 1});
  eng.RunFor(1.0);
  EXPECT_TRUE(circle->OverlapPoint({2, 1}));
  // This is where the parent itself stands; the shape sits 2 units to the side, on the child.
  EXPECT_FALSE(circle->OverlapPoint({0, 1}));

  enemy->transform()->set_localScale({2, 3, 1});  // the radius takes the larger scale: 1.5
  // The point lies 1.4 above the centre, so it is inside for a radius of 0.5 * 3 = 1.5 but would
  // be outside for 0.5 * 2 = 1.
  EXPECT_TRUE(circle->OverlapPoint({4, 1 + 1.4f})) << "child offset scaled to x 4, radius 1.5";
  const Bounds b = circle->bounds();
  EXPECT_NEAR(b.center.x, 4.0f, 1e-3f);
  EXPECT_NEAR(b.size.x, 3.0f, 1e-3f);

  auto* box = GameObject::Create("Box")->AddComponent<BoxCollider2D>();
  box->set_size({2, 1});
  box->set_offset({1, 0});
  // A quarter turn moves the offset from (1, 0) to (0, 1) and makes the 2 by 1 box 1 wide and 2
  // high. It then covers x from -0.5 to 0.5 and y from 0 to 2, which decides the two point checks
  // below.
  box->transform()->set_rotationZ(90);
  const Bounds bb = box->bounds();
  EXPECT_NEAR(bb.center.y, 1.0f, 1e-4f) << "the offset turns with the object";
  EXPECT_NEAR(bb.size.x, 1.0f, 1e-4f);
  EXPECT_NEAR(bb.size.y, 2.0f, 1e-4f);
  EXPECT_TRUE(box->OverlapPoint({0.2f, 1.9f}));
  EXPECT_FALSE(box->OverlapPoint({1.9f, 0.2f}));
  EXPECT_EQ(box->attachedRigidbody(), nullptr);

  // A rigidbody added later takes the collider over.
  auto* late = box->gameObject()->AddComponent<Rigidbody2D>();
  late->set_velocity({1, 0});
  eng.RunFor(1.0);
  EXPECT_EQ(box->attachedRigidbody(), late);
  // After a second at 1 unit/s the box covers x from about 0.5 to 1.5, so the new body carries the
  // collider with its offset and rotation intact.
  EXPECT_TRUE(box->OverlapPoint({1.2f, 1.9f}));
}

TEST_F(BodiesTest, MovePositionKinematicAndConstraints) {
  auto* kin = DynamicCircle("Kinematic", {0, 0}, 0.5f);
  kin->set_isKinematic(true);
  EXPECT_EQ(kin->bodyType(), RigidbodyType2D::Kinematic);
  // The target is reached in the next step, not within this call.
  kin->MovePosition({0.3f, 0.1f});
  OneStep(eng);
  EXPECT_NEAR(kin->position().x, 0.3f, 1e-5f);
  EXPECT_NEAR(kin->position().y, 0.1f, 1e-5f);
  EXPECT_EQ(kin->velocity(), Vector2{}) << "the move does not leave a velocity behind";
  kin->AddForce({100, 0});
  OneStep(eng);
  EXPECT_EQ(kin->velocity(), Vector2{}) << "forces move dynamic bodies only";

  auto* rail = DynamicCircle("Rail", {5, 0}, 0.5f, {1, 1});
  rail->set_constraints(RigidbodyConstraints2D::FreezePositionY | RigidbodyConstraints2D::FreezeRotation);
  eng.RunFor(1.0);
  // The body starts at x = 5 with velocity (1, 1). A second of travel gives x = 6, while the
  // frozen axis keeps y at exactly 0.
  EXPECT_NEAR(rail->position().x, 6.0f, 0.03f);
  EXPECT_EQ(rail->position().y, 0.0f);
  EXPECT_TRUE(rail->freezeRotation());

  Physics2D::set_gravity({0, -10});
  auto* falling = DynamicCircle("Falling", {-5, 0}, 0.5f);
  falling->set_gravityScale(1);
  EXPECT_EQ(rail->gravityScale(), 0.0f) << "no gravity unless asked for";
  eng.RunFor(1.0);
  // Gravity of -10 at scale 1 gives -10 after one second. A step changes the velocity by 0.2,
  // which the tolerance just covers.
  EXPECT_NEAR(falling->velocity().y, -10.0f, 0.25f);
  EXPECT_EQ(rail->velocity().y, 0.0f);
}
