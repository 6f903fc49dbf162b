/*
 * Checks ray and sphere casts against 3D colliders, and the camera, pointer, motion and bounds
 * helpers built around them. The fixture puts a camera at z = -10 looking along +z, so a
 * collider's front face lies at its centre's z less its radius or half depth, and most expected
 * distances can be worked out by hand. Pointer tests go through PointAt, which injects a world
 * position and steps a frame before the helper is asked what lies under it. Misses are checked as
 * well as hits, because both the hit record and the returned pair have a defined empty form.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Camera.h"
#include "foundation/math/PhysicsExt.h"
#include "foundation/physics3d/Physics3D.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {
// Carries no data; its presence on an object is what the typed search looks for.
struct Pickable : engine::Behaviour {};

// Compares each axis by itself, so a failure names the axis that is off. The default tolerance
// allows for float rounding; results that went through longer calculations pass a wider one.
void ExpectVec(Vector3 actual, Vector3 expected, float tol = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}
}  // namespace

class Physics3DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* camGo = GameObject::Create("Main Camera");
    camGo->set_tag("MainCamera");
    camGo->transform()->set_position({0, 0, -10});
    cam = camGo->AddComponent<engine::Camera>();
  }
  SphereCollider3D* Sphere(const char* name, Vector3 at, float radius, int layer = 0) {
    auto* go = GameObject::Create(name);
    go->transform()->set_position(at);
    go->set_layer(layer);
    auto* s = go->AddComponent<SphereCollider3D>();
    s->radius = radius;
    return s;
  }
  BoxCollider3D* Box(const char* name, Vector3 at, Vector3 size, float rotationZ = 0) {
    auto* go = GameObject::Create(name);
    go->transform()->set_position(at);
    go->transform()->set_rotationZ(rotationZ);
    auto* b = go->AddComponent<BoxCollider3D>();
    b->size = size;
    return b;
  }
  // The frame has to be stepped after the injection and before the test asks for the pointer, so
  // each test calls this first.
  void PointAt(Vector3 world) {
    engine::Input::InjectMoveWorld(world);
    eng.Step();
  }

  // Constructed before SetUp runs, so there is an engine when the camera object is created.
  engine::Engine eng;
  engine::Camera* cam = nullptr;
};

TEST_F(Physics3DTest, RaycastFindsTheNearestColliderOnTheMask) {
  auto* far = Sphere("Far", {0, 0, 6}, 1);
  auto* nearOther = Sphere("NearOtherLayer", {0, 0, 2}, 1, 5);
  Sphere("Aside", {3, 0, 0}, 1);
  RaycastHit hit;
  ASSERT_TRUE(Physics3D::Raycast(Ray({0, 0, -10}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.collider.Get(), nearOther);
  // The sphere at z = 2 with radius 1 has its front at z = 1, which is 11 away from the origin at
  // z = -10. The one beside the ray, at x = 3, ends at x = 2 and is not touched.
  EXPECT_NEAR(hit.distance, 11, 1e-4f);
  ExpectVec(hit.point, {0, 0, 1});

  // The mask is a bit per layer: 1 << 0 admits layer 0 alone, so the nearer sphere on layer 5 is
  // passed over.
  ASSERT_TRUE(Physics3D::Raycast(Ray({0, 0, -10}, {0, 0, 1}), hit, Physics3D::Infinity, 1 << 0));
  EXPECT_EQ(hit.collider.Get(), far);
  EXPECT_EQ(hit.transform(), far->transform());
  // The far sphere's front lies at z = 5, a distance of 15, so a ray of length 14 ends before it.
  EXPECT_FALSE(Physics3D::Raycast(Ray({0, 0, -10}, {0, 0, 1}), hit, 14.0f, 1 << 0)) << "beyond the length";
  // A miss also clears the record left by the earlier hit; old data cannot be taken for a new
  // result.
  EXPECT_FALSE(hit);

  // The two spheres are taken out in different ways, one by deactivating its object and one by
  // disabling the collider. Each way must hide it from casts.
  nearOther->gameObject()->SetActive(false);
  far->set_enabled(false);
  EXPECT_FALSE(Physics3D::Raycast(Ray({0, 0, -10}, {0, 0, 1}), hit));
}

TEST_F(Physics3DTest, RaycastSkipsAColliderHoldingTheOriginAndHitsTurnedBoxes) {
  Sphere("Around", {0, 0, 0}, 2);
  auto* box = Box("Box", {0, 0, 5}, {2, 2, 2}, 45);
  RaycastHit hit;
  ASSERT_TRUE(Physics3D::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.collider.Get(), box);
  // The sphere around the origin is left out altogether: its far side at z = 2 would have been
  // nearer than the box front at z = 4. Turning the box about z does not move that front.
  EXPECT_NEAR(hit.distance, 4, 1e-4f);
  // Sideways through the turned box: its corner points along -x at sqrt(2).
  ASSERT_TRUE(Physics3D::Raycast(Ray({-10, 0, 5}, {1, 0, 0}), hit));
  EXPECT_NEAR(hit.distance, 10 - std::sqrt(2.0f), 1e-3f);
  // At y = 1.5 the ray passes above the turned box, whose corner reaches up to about 1.414.
  EXPECT_FALSE(Physics3D::Raycast(Ray({-10, 1.5f, 5}, {1, 0, 0}), hit));
}

TEST_F(Physics3DTest, SphereCastReportsEveryTouchInCreationOrder) {
  auto* a = Sphere("A", {0, 0, 6}, 0.5f);
  auto* grazed = Sphere("Grazed", {0.7f, 0, 3}, 0.5f);
  Sphere("Missed", {0.9f, 0, 4}, 0.5f);
  auto* start = Sphere("AtStart", {0, 0.6f, -10}, 0.5f);
  // Radii 0.3 and 0.5 touch when the centres come within 0.8 of each other. Sideways offsets of
  // 0.7 and 0.6 therefore count, and 0.9 does not.
  const auto hits = Physics3D::SphereCastAll(Ray({0, 0, -10}, {0, 0, 1}), 0.3f, 1000);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider.Get(), a);
  // The moving sphere stops 0.8 short of the centre at z = 6, so at 5.2, having travelled 15.2.
  // The contact point is on the target's surface, at 5.5.
  EXPECT_NEAR(hits[0].distance, 15.2f, 1e-3f);
  ExpectVec(hits[0].point, {0, 0, 5.5f}, 1e-3f);
  EXPECT_EQ(hits[1].collider.Get(), grazed);
  EXPECT_EQ(hits[2].collider.Get(), start);
  EXPECT_EQ(hits[2].distance, 0) << "overlapping at the start";
  // Within a length of 5 just the sphere overlapping the start remains; the grazed one is met
  // after about 12.6.
  EXPECT_EQ(Physics3D::SphereCastAll(Ray({0, 0, -10}, {0, 0, 1}), 0.3f, 5).size(), 1u);
}

TEST_F(Physics3DTest, CameraRayStartsAtTheNearPlaneUnderTheScreenPoint) {
  // Goes from world to screen and back. The point is off centre on purpose: the ray still runs
  // straight along +z from the same x and y, as it should in a parallel projection.
  const Ray ray = CameraRays::ScreenPointToRay(cam, cam->WorldToScreenPoint({2, -3, 0}));
  ExpectVec(ray.origin, {2, -3, -10 + cam->nearClipPlane});
  ExpectVec(ray.direction, {0, 0, 1});
}

TEST_F(Physics3DTest, FindClickPointHitsTheObjectUnderThePointer) {
  auto* s = Sphere("Target", {1, 2, 3}, 0.5f);
  PointAt({1, 2, 0});
  const auto [obj, point] = PhysicsExt::FindClickPoint(cam, Physics3D::AllLayers);
  EXPECT_EQ(obj, s->gameObject());
  ExpectVec(point, {1, 2, 2.5f});
  PointAt({-3, 2, 0});
  const auto [none, zero] = PhysicsExt::FindClickPoint(cam, Physics3D::AllLayers);
  EXPECT_EQ(none, nullptr);
  // Zero comes back with the null object on a miss. Since zero is also a possible hit point, it is
  // the object that tells a hit from a miss.
  EXPECT_EQ(zero, Vector3::zero());
}

TEST_F(Physics3DTest, FineNearestSkipsIgnoredObjectsAndThoseWithoutTheComponent) {
  auto* plain = Sphere("Plain", {0, 0, 2}, 0.5f);
  auto* ignored = Sphere("Ignored", {0, 0, 3}, 0.5f);
  auto* wanted = Sphere("Wanted", {0, 0, 5}, 0.5f);
  auto* tied = Sphere("TiedLater", {0, 0, 5}, 0.5f);
  auto* ignoredMark = ignored->gameObject()->AddComponent<Pickable>();
  auto* wantedMark = wanted->gameObject()->AddComponent<Pickable>();
  tied->gameObject()->AddComponent<Pickable>();
  (void)plain;
  PointAt({0, 0, 0});

  const std::vector<GameObject*> ignores{ignored->gameObject()};
  auto [pick, point] = PhysicsExt::FineNearestFromMouseRay<Pickable>(cam, Physics3D::AllLayers, &ignores);
  // Along the ray come the sphere without the component at z = 2, the ignored one at 3, then two
  // equal ones at 5. The first two drop out for different reasons.
  EXPECT_EQ(pick, wantedMark) << "the first of equal distances wins";
  ExpectVec(point, {0, 0, 4.5f}, 1e-3f);

  // A null list means nothing is ignored, so the sphere at z = 3 wins with its front at 2.5.
  auto [nearest, p2] = PhysicsExt::FineNearestFromMouseRay<Pickable>(cam, Physics3D::AllLayers, nullptr);
  EXPECT_EQ(nearest, ignoredMark);
  ExpectVec(p2, {0, 0, 2.5f}, 1e-3f);

  PointAt({4, 0, 0});
  auto [none, zero] = PhysicsExt::FineNearestFromMouseRay<Pickable>(cam, Physics3D::AllLayers, &ignores);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(zero, Vector3::zero());
}

TEST_F(Physics3DTest, SpringMuzzleVelocityAndTurning) {
  Vector2 pos{0, 5}, vel{0, 1};
  // With 0 as the fifth argument nothing moves, even though the velocity is not zero and the
  // target lies elsewhere.
  PhysicsExt::Spring(pos, vel, {1, 1}, 2, 0, 1);
  EXPECT_EQ(pos, Vector2(0, 5));
  EXPECT_EQ(vel, Vector2(0, 1));
  pos = {0, 0};
  vel = {0, 0};
  PhysicsExt::Spring(pos, vel, {1, 0}, 2, 0.1f, 1);
  // Both results share the divisor 1.44, which is (1 + 2 * 0.1) squared. The velocity's numerator
  // is 2 * 2 * 0.1 = 0.4, and the position advances by 0.1 times the new velocity.
  EXPECT_NEAR(pos.x, 0.04f / 1.44f, 1e-6f);
  EXPECT_NEAR(vel.x, 0.4f / 1.44f, 1e-6f);
  EXPECT_EQ(pos.y, 0);

  const Vector3 v = PhysicsExt::MuzzleVelocity2D({10, 0, 0}, 45, -9.81f);
  EXPECT_NEAR(v.x, v.y, 1e-4f);
  EXPECT_NEAR(v.magnitude(), std::sqrt(98.1f), 1e-3f) << "the range v^2/g reaches the target";
  // NaN is the answer when no speed solves the shot. It compares unequal even to itself, so
  // callers need isnan and not ==.
  EXPECT_TRUE(std::isnan(PhysicsExt::MuzzleVelocity2D({10, 0, 0}, -30, 9.81f).x)) << "out of reach";

  auto* go = GameObject::Create("Turner");
  go->transform()->set_rotationZ(30);
  PhysicsExt::RotateToDirection2D(go->transform(), {0, -2});
  // The right axis ends up along the normalised direction: neither the length 2 nor the earlier
  // turn of 30 degrees has any effect.
  ExpectVec(go->transform()->right(), {0, -1, 0});
}

TEST_F(Physics3DTest, ColliderAndCameraBoxes) {
  auto* go = GameObject::Create("Crate");
  go->transform()->set_position({2, 3, 0});
  go->transform()->set_localScale({2, 2, 1});
  auto* box = go->AddComponent<engine::BoxCollider2D>();
  box->set_offset({1, 0});
  box->set_size({4, 2});
  const engine::Rect r = PhysicsExt::WorldRect(box);
  // The local offset 1 is doubled by the scale and added to the position: 2 + 1 * 2 = 4, with y
  // staying 3.
  EXPECT_EQ(r, (engine::Rect{4, 3, 4, 2})) << "offset carried to world space, size not scaled";
  const engine::Bounds b = ColliderExtension::GetWorldBounds(box);
  ExpectVec(b.center, {6, 6, 0});
  // Here, unlike in the rectangle above, the size follows the scale: 4 * 2 = 8 and 2 * 2 = 4.
  ExpectVec(b.size, {8, 4, 0});

  cam->transform()->set_position({1, 2, -10});
  const engine::Bounds view = CameraExtension::OrthographicBounds(cam);
  ExpectVec(view.center, {1, 2, -10});
  ExpectVec(view.size, {10, 20, 0});

  const engine::Bounds deep{{0, 0, 10}, {2, 2, 2}};
  // Depth is ignored: the box spans z from 9 to 11, yet a point at z = -5 counts as inside because
  // x and y fit.
  EXPECT_TRUE(CameraExtension::Contains2D(deep, {0.5f, 0.5f, -5}));
  EXPECT_TRUE(CameraExtension::Contains2D(view, {5.5f, -7, 40}));
  // The reverse case: the depth matches exactly, but x = 1.5 lies outside the span from -1 to 1.
  EXPECT_FALSE(CameraExtension::Contains2D(deep, {1.5f, 0, 10}));
}
