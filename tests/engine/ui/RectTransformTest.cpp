/*
 * Pins down how a child rectangle is placed and sized against its parent as anchors, pivot,
 * offsets, scale and the parent's own size change. The fixture starts an engine, then builds a 400
 * x 200 parent holding one child; a test sets a few properties and reads the derived ones back.
 * With its pivot at the centre, the parent's space runs from (-200, -100) to (200, 100), which is
 * where the expected numbers come from.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

using namespace engine;

namespace {

class RectTransformTest : public ::testing::Test {
 protected:
  RectTransformTest() {
    parent = GameObject::CreateUI("Parent")->rectTransform();
    parent->set_sizeDelta({400, 200});
    child = GameObject::CreateUI("Child", parent)->rectTransform();
  }
  // Members are built before the constructor body runs, so the engine already exists when the body
  // creates the two objects.
  Engine eng;
  RectTransform* parent = nullptr;
  RectTransform* child = nullptr;
};

// Compares x and y alone; the z of world positions and corners plays no part.
void ExpectNear(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(RectTransformTest, AnchoredPositionIsMeasuredFromTheAnchorReferencePoint) {
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Vector2 localPosition;  // expected, in the parent's space (parent pivot at its centre)
    Vector2 size;           // expected rect size
  };
  // Position is the anchor point plus the anchored offset: (-200, 100) + (5, -5) = (-195, 95) for
  // the top-left corner. Size is the anchor span plus sizeDelta: 400 - 20 = 380 when stretched.
  const Case cases[] = {
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 40}, {10, 20}, {50, 40}},
      {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 40}, {-195, 95}, {50, 40}},
      {"bottom-right, centre pivot", {1, 0}, {1, 0}, {0.5f, 0.5f}, {-25, 20}, {50, 40}, {175, -80}, {50, 40}},
      {"full stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {0, 0}, {380, 190}},
      {"stretch across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {0, 100}, {400, 30}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    child->SetAnchors(c.anchorMin, c.anchorMax);
    child->set_pivot(c.pivot);
    child->set_sizeDelta(c.sizeDelta);
    child->set_anchoredPosition(c.anchored);
    ExpectNear(child->localPosition(), c.localPosition);
    ExpectNear(child->rect().size(), c.size);
    ExpectNear(child->anchoredPosition(), c.anchored);
  }
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerAndKeepTheOther) {
  child->SetAnchors({0, 0}, {1, 1});
  child->set_offsetMin({10, 20});
  child->set_offsetMax({-30, -40});
  // Both insets come off the stretched size: 400 - 10 - 30 = 360 and 200 - 20 - 40 = 140.
  ExpectNear(child->rect().size(), {360, 140});
  ExpectNear(child->offsetMin(), {10, 20});
  ExpectNear(child->offsetMax(), {-30, -40});
  Vector3 corners[4];
  child->GetWorldCorners(corners);
  ExpectNear(corners[0], {-190, -80});  // lower-left: 10 in from the left, 20 up from the bottom
  ExpectNear(corners[2], {170, 60});    // upper-right
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsGivesTheSizeOnAStretchedRect) {
  child->SetAnchors({0, 0}, {1, 1});
  child->set_sizeDelta({0, 0});
  child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  child->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50);
  ExpectNear(child->rect().size(), {100, 50});
  ExpectNear(child->anchorMin(), {0, 0});
  ExpectNear(child->anchorMax(), {1, 1});
  // The anchors stay stretched, so sizeDelta takes up the difference: 100 - 400 = -300 and 50 -
  // 200 = -150.
  ExpectNear(child->sizeDelta(), {-300, -150});
}

TEST_F(RectTransformTest, ChildAnchoredToAnEdgeFollowsItWhenTheParentResizes) {
  child->SetAnchors({1, 1}, {1, 1});
  child->set_sizeDelta({20, 20});
  child->set_anchoredPosition({-10, -10});
  auto* grandChild = GameObject::CreateUI("GrandChild", child)->rectTransform();
  grandChild->set_anchoredPosition({3, 4});
  parent->set_sizeDelta({800, 600});
  ExpectNear(child->anchoredPosition(), {-10, -10});
  // The parent's upper-right corner is now (400, 300), and the child sits 10 inside it on both
  // axes.
  ExpectNear(child->localPosition(), {390, 290});
  ExpectNear(grandChild->position(), {393, 294});
}

TEST_F(RectTransformTest, WorldPositionFollowsScaleAndSettingItUpdatesTheAnchoredPosition) {
  parent->set_localScale({0.5f, 0.5f, 1});
  parent->set_position({100, 0, 0});
  child->SetAnchors({0, 0}, {0, 0});
  child->set_anchoredPosition({40, 20});
  ExpectNear(child->position(), {100 + (-200 + 40) * 0.5f, (-100 + 20) * 0.5f});
  child->set_position({100, 0, 0});
  // The target is the parent's own pivot, local (0, 0), which lies (200, 100) from the lower-left
  // anchor whatever the scale.
  ExpectNear(child->anchoredPosition(), {200, 100});
}

TEST_F(RectTransformTest, InsetFromAParentEdge) {
  child->set_pivot({0.5f, 0.5f});
  // A call settles one axis, so both are needed to fix the whole rect: top 100 - 10 = 90, bottom
  // 90 - 30 = 60.
  child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 30);
  child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 5, 50);
  Vector3 c[4];
  child->GetWorldCorners(c);
  ExpectNear(c[1], {-195, 90});  // upper-left: 5 from the left edge, 10 below the top
  ExpectNear(c[3], {-145, 60});
}

}  // namespace
