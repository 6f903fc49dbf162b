/*
 * Checks the layout helpers by moving or resizing a child rectangle and reading back its world
 * corners, pivot or offsets. The fixture's parent is centred on the world origin, so expected
 * positions can be worked out from its edges by hand. Several tests repeat the same operation
 * under different anchors, because the visible result must not depend on them. The remaining tests
 * cover conversions between spaces, the search for the root canvas, transform resets, component
 * lookup and casts. Error paths are checked through the captured log.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/layout/Anchors.h"
#include "foundation/layout/Cast.h"
#include "foundation/layout/RectTrfExtension.h"
#include "foundation/layout/TransformExtension.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using R = RectTrfExtension;

namespace {
void ExpectVec(Vector2 actual, Vector2 expected, float tol = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
}

// World corners: lower-left and upper-right.
Vector2 LowerLeft(const RectTransform* rt) {
  // The corners run clockwise from the lower left, so index 0 is the lower left and index 2 the
  // upper right.
  Vector3 c[4];
  rt->GetWorldCorners(c);
  return {c[0].x, c[0].y};
}
Vector2 UpperRight(const RectTransform* rt) {
  Vector3 c[4];
  rt->GetWorldCorners(c);
  return {c[2].x, c[2].y};
}
Vector2 Pivot(const RectTransform* rt) { return {rt->position().x, rt->position().y}; }

struct Marker : engine::Behaviour {};
}  // namespace

// A 400 x 200 parent with its pivot at its centre at the world origin, and a 40 x 20 child.
class RectTrfExtensionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetEcho(false);
    parent = GameObject::CreateUI("Parent")->rectTransform();
    // Puts the parent's edges at x -200 and 200 and y -100 and 100, the numbers behind most
    // expected values below.
    parent->set_sizeDelta({400, 200});
    child = GameObject::CreateUI("Child", parent)->rectTransform();
    child->set_sizeDelta({40, 20});
  }
  void TearDown() override { engine::Debug::SetEcho(true); }

  engine::Engine eng;
  RectTransform* parent = nullptr;
  RectTransform* child = nullptr;
};

TEST_F(RectTrfExtensionTest, MovePlacesThePivotFromTheParentEdgesForAnyPointAnchor) {
  struct Case {
    const char* name;
    void (*move)(RectTransform*);
    // Expected world pivot. A 0 marks an axis that this move is not checked against in world
    // space, as the loop below shows.
    Vector2 pivot;
  };
  // The plain moves measure from the parent's edge to the pivot: left 10 gives -200 + 10 = -190.
  // The inside ones add half the child's size, so right inside 5 gives 200 - 5 - 20 = 175. The
  // outside ones put the child beyond the edge, so top outside 0 gives 100 + 10 = 110. A move
  // along two axes starts at the lower left: (30, 40) gives (-170, -60).
  const Case cases[] = {
      {"left", [](RectTransform* r) { R::MoveLeft(r, 10); }, {-190, 0}},
      {"right", [](RectTransform* r) { R::MoveRight(r, 10); }, {190, 0}},
      {"top", [](RectTransform* r) { R::MoveTop(r, 10); }, {0, 90}},
      {"bottom", [](RectTransform* r) { R::MoveBottom(r, 10); }, {0, -90}},
      {"left inside", [](RectTransform* r) { R::MoveLeftInside(r, 0); }, {-180, 0}},
      {"right inside", [](RectTransform* r) { R::MoveRightInside(r, 5); }, {175, 0}},
      {"top inside", [](RectTransform* r) { R::MoveTopInside(r, 0); }, {0, 90}},
      {"bottom inside", [](RectTransform* r) { R::MoveBottomInside(r, 0); }, {0, -90}},
      {"left outside", [](RectTransform* r) { R::MoveLeftOutside(r, 0); }, {-220, 0}},
      {"right outside", [](RectTransform* r) { R::MoveRightOutside(r, 0); }, {220, 0}},
      {"top outside", [](RectTransform* r) { R::MoveTopOutside(r, 0); }, {0, 110}},
      {"bottom outside", [](RectTransform* r) { R::MoveBottomOutside(r, 0); }, {0, -110}},
      {"move", [](RectTransform* r) { R::Move(r, Vector2{30, 40}); }, {-170, -60}},
      {"move outside", [](RectTransform* r) { R::MoveOutside(r, 0, 0); }, {-220, -110}},
      {"move from top right", [](RectTransform* r) { R::MoveFrom(r, Anchors::TopRight, -5, 0); }, {195, 100}},
  };
  for (const Vector2 anchor : {Vector2{0.5f, 0.5f}, Vector2{0, 0}, Vector2{1, 1}, Vector2{0.25f, 0.75f}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " at anchor " + std::to_string(anchor.x) + "," + std::to_string(anchor.y));
      child->SetAnchors(anchor, anchor);
      // An arbitrary start away from zero, so that a move which only adds to the old position
      // would miss its target.
      child->set_anchoredPosition({123, 45});
      const float keptY = child->anchoredPosition().y;
      c.move(child);
      // A horizontal move must also leave the anchored y alone. That is compared with the stored
      // value, since the world y differs from anchor to anchor.
      if (c.pivot.y == 0) {
        ExpectVec({Pivot(child).x, child->anchoredPosition().y}, {c.pivot.x, keptY});
      } else if (c.pivot.x == 0) {
        EXPECT_NEAR(Pivot(child).y, c.pivot.y, 1e-3f);
      } else {
        ExpectVec(Pivot(child), c.pivot);
      }
    }
  }
}

TEST_F(RectTrfExtensionTest, MoveInsideAtZeroPutsTheCornerOnTheParentsCorner) {
  // The pivot is at the centre here, so the helper has to add half the size, 20 and 10, for the
  // corner itself to land on the parent's corner.
  R::MoveInside(child, 0, 0);
  ExpectVec(LowerLeft(child), LowerLeft(parent));
  R::MoveInside(child, Vector2{15, 5});
  ExpectVec(LowerLeft(child), LowerLeft(parent) + Vector2{15, 5});
}

TEST_F(RectTrfExtensionTest, SetEdgesFromTheParentEdgesForPointAndStretchedAnchors) {
  // The offsets are signed along the axes, so negative values pull the right and top edges
  // inwards: 200 - 30 = 170 and 100 - 40 = 60. Left and bottom give -200 + 10 = -190 and -100 + 20
  // = -80. The same rectangle must result from all three anchor settings, and the anchors must
  // survive.
  for (const MinMax& anchors : {Anchors::TrueCenter, Anchors::StretchStretch, Anchors::BottomLeft}) {
    SCOPED_TRACE(anchors.max.x);
    R::SetAnchors(child, anchors);
    R::SetLeft(child, 10);
    R::SetBottom(child, 20);
    R::SetRight(child, -30);
    R::SetTop(child, -40);
    ExpectVec(LowerLeft(child), {-190, -80});
    ExpectVec(UpperRight(child), {170, 60});
    EXPECT_EQ(R::GetAnchors(child), anchors);
  }
}

TEST_F(RectTrfExtensionTest, SetEdgesFromAnotherAnchorAndFromTheAnchoredPosition) {
  // The given anchor names the point on the parent that the distance starts from. Left is -200 +
  // 10 = -190 and top is 100 - 5 = 95, whatever anchors the child itself has.
  R::SetLeftFrom(child, Anchors::BottomLeft, 10);
  R::SetTopFrom(child, Anchors::TopLeft, -5);
  EXPECT_NEAR(LowerLeft(child).x, -190, 1e-3f);
  EXPECT_NEAR(UpperRight(child).y, 95, 1e-3f);
  R::SetRightFrom(child, Anchors::MiddleRight, 0);
  R::SetBottomFrom(child, Anchors::BottomCenter, 1);
  EXPECT_NEAR(UpperRight(child).x, 200, 1e-3f);
  EXPECT_NEAR(LowerLeft(child).y, -99, 1e-3f);

  // Each edge is measured from the anchored position at the call (which moves with the edges).
  struct Case {
    const char* name;
    void (*set)(RectTransform*);
    float (*read)(const RectTransform*);
    float expected;
  };
  // With size 40 x 20 at (7, 3) the offsets start at (-13, -7) and (27, 13). Each setter replaces
  // one of the four numbers by the anchored coordinate plus its argument: left 7 - 1 = 6, bottom 3
  // - 2 = 1, right 7 + 4 = 11, top 3 + 6 = 9.
  const Case cases[] = {
      {"left", [](RectTransform* r) { R::SetRelativeLeft(r, -1); },
       [](const RectTransform* r) { return r->offsetMin().x; }, 6},
      {"bottom", [](RectTransform* r) { R::SetRelativeBottom(r, -2); },
       [](const RectTransform* r) { return r->offsetMin().y; }, 1},
      {"right", [](RectTransform* r) { R::SetRelativeRight(r, 4); },
       [](const RectTransform* r) { return r->offsetMax().x; }, 11},
      {"top", [](RectTransform* r) { R::SetRelativeTop(r, 6); },
       [](const RectTransform* r) { return r->offsetMax().y; }, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Anchors, size and position are set afresh for each case, because the setter before it moved
    // both an edge and the anchored position.
    R::SetAnchors(child, Anchors::TrueCenter);
    child->set_sizeDelta({40, 20});
    child->set_anchoredPosition({7, 3});
    const Vector2 minBefore = child->offsetMin(), maxBefore = child->offsetMax();
    c.set(child);
    EXPECT_NEAR(c.read(child), c.expected, 1e-4f);
    const bool changedMin = child->offsetMin() != minBefore, changedMax = child->offsetMax() != maxBefore;
    // Two bools that differ mean that exactly one of the corners moved. A setter that shifted the
    // whole rectangle would change both and fail here.
    EXPECT_NE(changedMin, changedMax) << "one corner changes";
  }
}

TEST_F(RectTrfExtensionTest, SizeAndReadersKeepTheAnchors) {
  R::SetAnchors(child, Anchors::TrueStretch);
  // Under stretched anchors sizeDelta is measured against the anchor span, so the helper can't
  // simply store 100 x 50 there.
  R::SetSize(child, 100, 50);
  ExpectVec(R::GetSize(child), {100, 50});
  EXPECT_EQ(R::GetAnchors(child), Anchors::TrueStretch);
  R::SetSize(child, Vector2{60, 30});
  EXPECT_EQ(R::GetWidth(child), 60);
  EXPECT_EQ(R::GetHeight(child), 30);

  R::SetAnchors(child, Anchors::TrueCenter);
  child->set_sizeDelta({40, 20});
  child->set_anchoredPosition({10, 5});
  // These readers give the middle of a side in anchored coordinates: x 10 - 20 = -10 for the left,
  // y 5 + 10 = 15 for the top.
  ExpectVec(R::GetAnchoredLeft(child), {-10, 5});
  ExpectVec(R::GetAnchoredRight(child), {30, 5});
  ExpectVec(R::GetAnchoredTop(child), {10, 15});
  ExpectVec(R::GetAnchoredButtom(child), {10, -5});
  const engine::Rect world = R::GetWorldRect(child);
  // The y is the negated top edge, -(5 + 10) = -15, which suits a space where y grows downwards.
  EXPECT_EQ(world, (engine::Rect{-10, -15, 40, 20})) << "x, -top, width, height";
  EXPECT_EQ(R::GetParent(child), parent);
  EXPECT_EQ(R::GetParent(parent), nullptr);
}

TEST_F(RectTrfExtensionTest, AnchoredPositionByAlignment) {
  // With the pivot in the lower left corner the child covers x 10 to 50 and y 20 to 40, so the
  // centre is (30, 30) and no longer equals the anchored position.
  child->set_pivot({0, 0});
  child->set_anchoredPosition({10, 20});
  using A = SpriteAlignment;
  struct Case {
    A alignment;
    Vector2 expected;
  };
  const Case cases[] = {
      {A::Center, {30, 30}},       {A::TopLeft, {10, 40}},     {A::TopCenter, {30, 40}},
      {A::TopRight, {50, 40}},     {A::LeftCenter, {10, 30}},  {A::RightCenter, {50, 30}},
      {A::BottomLeft, {10, 20}},   {A::BottomCenter, {30, 20}}, {A::BottomRight, {50, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    ExpectVec(R::GetAnchoredPosition(child, c.alignment), c.expected);
  }
  EXPECT_NE(R::GetAnchoredPosition(child, A::Center), child->anchoredPosition());
  engine::Debug::ClearCapture();
  // Custom names no point on the rectangle, so the call logs a message and returns zero.
  ExpectVec(R::GetAnchoredPosition(child, A::Custom), {0, 0});
  EXPECT_TRUE(engine::Debug::CapturedContains("존재하지 않는 스프라이트 정렬"));
}

TEST_F(RectTrfExtensionTest, SpaceConversions) {
  child->SetAnchors({0.25f, 0.75f}, {0.25f, 0.75f});
  ExpectVec(R::AnchorOrigin(child), {0.25f, 0.75f});
  ExpectVec(R::AnchorOrigin(Anchors::StretchRight), {1, 0.5f});
  // Measured from the parent's lower left corner: 0.25 * 400 = 100 and 0.75 * 200 = 150. The next
  // conversion adds the child's own point (1, 2) to that.
  ExpectVec(R::AnchorOriginParent(child), {100, 150});
  ExpectVec(R::ChildToParentSpace(child, 1, 2), {101, 152});
  ExpectVec(R::ParentToChildSpace(child, Vector2{1, 2}), {-200 + 100 + 1, -100 - 50 + 2});
  // Anchor fractions scale by the parent's size, 0.5 * 400 = 200 and -0.25 * 200 = -50. The
  // reverse divides, 100 / 400 and 50 / 200.
  ExpectVec(R::AnchorToParentSpace(child, 0.5f, -0.25f), {200, -50});
  ExpectVec(R::ParentToAnchorSpace(child, 100, 50), {0.25f, 0.25f});
  parent->set_sizeDelta({0, 200});
  // A zero width gives 0, not a division by zero.
  ExpectVec(R::ParentToAnchorSpace(child, Vector2{100, 50}), {0, 0.25f});
}

TEST_F(RectTrfExtensionTest, OperationsNeedingTheParentLogAndChangeNothingWithoutOne) {
  // The fixture's parent has no parent itself, so it serves as the rectangle without one. A
  // position away from zero makes an unwanted reset visible.
  parent->set_anchoredPosition({3, 4});
  const Vector2 before = parent->offsetMin();
  engine::Debug::ClearCapture();
  R::SetLeft(parent, 10);
  R::MoveLeft(parent, 10);
  EXPECT_EQ(parent->offsetMin(), before);
  EXPECT_EQ(parent->anchoredPosition(), Vector2(3, 4));
  EXPECT_EQ(R::AnchorToParentSpace(parent, 1, 1), Vector2(0, 0));
  // One error from each of the three calls above; the conversion returns zero besides.
  EXPECT_EQ(engine::Debug::CountCaptured(engine::LogLevel::Error), 3);
  EXPECT_TRUE(engine::Debug::CapturedContains("is not a rect transform"));
}

TEST_F(RectTrfExtensionTest, WorldPointsToAnchoredPositions) {
  // The default view maps world units onto the screen; the parent sits off the origin.
  parent->set_position({2, 1, 0});
  // Converted twice from world space.
  ExpectVec(R::ConvertWorldToAnchored(parent, {5, 5, 0}), {1, 3});

  auto* other = GameObject::CreateUI("Other")->rectTransform();
  auto* to = GameObject::CreateUI("To", other)->rectTransform();
  other->set_position({-1, -2, 0});
  to->set_anchoredPosition({4, 4});
  child->set_anchoredPosition({1.5f, -0.5f});
  to->set_anchoredPosition(R::SwitchToRectTransform(child, to));
  // World pivots are compared because the two parents sit in different places, so equal anchored
  // positions would not mean the same spot.
  ExpectVec(Pivot(to), Pivot(child));
}

TEST_F(RectTrfExtensionTest, RootCanvasSkipsNestedCanvases) {
  auto* root = parent->gameObject()->AddComponent<engine::Canvas>();
  auto* nested = GameObject::CreateUI("Nested", child)->AddComponent<engine::Canvas>();
  auto* leaf = GameObject::CreateUI("Leaf", nested->transform())->rectTransform();
  // Going up from the leaf, the nested canvas is met first, but the one on the topmost object has
  // to win.
  EXPECT_EQ(R::GetRootCanvas(leaf), root);
  EXPECT_EQ(R::GetRootCanvas(parent), root);
  auto* loose = GameObject::CreateUI("Loose")->rectTransform();
  engine::Debug::ClearCapture();
  EXPECT_EQ(R::GetRootCanvas(loose), nullptr);
  EXPECT_TRUE(engine::Debug::CapturedContains("no canvas"));
}

TEST_F(RectTrfExtensionTest, NormalizeAndResetUseScaleOneAndPositionZero) {
  auto* other = GameObject::CreateUI("Other")->rectTransform();
  // Moving the new parent off the origin separates the two spaces: the child must end at local
  // zero, not at world zero.
  other->set_position({50, 0, 0});
  child->set_localScale({3, 3, 3});
  child->set_localPosition({7, 8, 9});
  R::NormalizeTransform(child, other);
  EXPECT_EQ(child->parent(), other);
  EXPECT_EQ(child->localScale(), Vector3::one());
  EXPECT_EQ(child->localPosition(), Vector3::zero());

  child->set_localEulerAngles({0, 0, 30});
  child->set_localScale({2, 2, 2});
  child->set_localPosition({1, 1, 1});
  // The argument is returned, so calls can be chained.
  EXPECT_EQ(TransformExtension::ResetTransform(child), child);
  EXPECT_EQ(child->localEulerAngles(), Vector3::zero());
  EXPECT_EQ(child->localScale(), Vector3::one());
  EXPECT_EQ(child->localPosition(), Vector3::zero());
}

TEST_F(RectTrfExtensionTest, ComponentsBelowTheRootLeaveOutTheRootAndInactiveObjects) {
  parent->gameObject()->AddComponent<Marker>();
  auto* a = child->gameObject()->AddComponent<Marker>();
  auto* deep = GameObject::CreateUI("Deep", child)->AddComponent<Marker>();
  auto* second = GameObject::CreateUI("Second", parent)->AddComponent<Marker>();
  auto* hidden = GameObject::CreateUI("Hidden", parent);
  hidden->AddComponent<Marker>();
  hidden->SetActive(false);
  // The call starts from the deepest object yet finds markers across the whole tree, so it climbs
  // to the root first. The result is in depth-first order, with Deep before its parent's sibling
  // Second.
  const auto found = TransformExtension::GetComponentWithoutRoot<Marker>(deep->transform());
  EXPECT_EQ(found, (std::vector<Marker*>{a, deep, second}));
}

TEST_F(RectTrfExtensionTest, CastFindsRectTransforms) {
  auto* plain = GameObject::Create("Plain");
  auto* image = child->gameObject()->AddComponent<engine::Image>();
  EXPECT_EQ(Cast::RT(child->gameObject()), child);
  EXPECT_EQ(Cast::RT(plain), nullptr);
  // The casts on null choose the overload. A null GameObject gives null, whereas a null Component
  // further down throws.
  EXPECT_EQ(Cast::RT(static_cast<const GameObject*>(nullptr)), nullptr);
  EXPECT_EQ(Cast::RT(plain->transform()), nullptr);
  // The static type is only Transform here, so the result depends on the object's real type.
  EXPECT_EQ(Cast::RT(static_cast<engine::Transform*>(child)), child);
  EXPECT_EQ(Cast::RT(image), child);
  EXPECT_EQ(Cast::RT(static_cast<const engine::Component*>(child)), child);
  EXPECT_THROW(Cast::RT(static_cast<const engine::Component*>(nullptr)), engine::NullReferenceError);
  engine::Destroy(image);
  EXPECT_EQ(Cast::RT(image), nullptr) << "a destroyed element";
  engine::Destroy(plain);
  EXPECT_EQ(Cast::RT(plain), nullptr);
}
