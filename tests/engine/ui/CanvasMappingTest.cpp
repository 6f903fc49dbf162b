/*
 * Checks that canvas units, screen pixels and world units name the same points through one camera.
 * Rects are placed on the fixture's canvas, and their corners or positions are compared with what
 * the camera's conversions return. The canvas measures 1080 x 2160 and the view spans 10 x 20
 * world units, so 108 canvas units make one world unit. After a change to the camera or the
 * screen, a frame is stepped before anything is read.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"

using namespace engine;

namespace {

// Compares x and y and leaves z out, so points at different depths can match.
void ExpectNear(Vector3 actual, Vector3 expected, float tol = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
}

using CanvasMappingTest = UiTest;

TEST_F(CanvasMappingTest, ReferenceCanvasCoversTheCameraView) {
  auto* full = GameObject::CreateUI("Full", canvas->transform())->rectTransform();
  // Anchors on opposite corners with a zero sizeDelta make the rect as large as its parent. Corner
  // 0 is then the lower left and corner 2 the upper right of the canvas.
  full->SetAnchors({0, 0}, {1, 1});
  full->set_sizeDelta({0, 0});
  EXPECT_EQ(canvas->rectTransform()->rect().size(), (Vector2{1080, 2160}));
  Vector3 c[4];
  full->GetWorldCorners(c);
  ExpectNear(c[0], camera->ViewportToWorldPoint({0, 0, 0}));
  ExpectNear(c[2], camera->ViewportToWorldPoint({1, 1, 0}));
  ExpectNear(c[0], {-5, -10});
  ExpectNear(c[2], {5, 10});
}

TEST_F(CanvasMappingTest, CanvasUnitsAndWorldUnitsDescribeTheSamePoints) {
  auto* slot = GameObject::CreateUI("Slot", canvas->transform())->rectTransform();
  slot->SetAnchors({0, 0}, {0, 0});  // lower-left of the screen
  // 108 / 108 = 1 and 216 / 108 = 2 world units from the lower-left corner (-5, -10), hence (-4,
  // -8).
  slot->set_anchoredPosition({108, 216});
  ExpectNear(slot->position(), {-4, -8});
  // A world object placed at the slot's position and a screen tap on it agree.
  const Vector3 screen = camera->WorldToScreenPoint(slot->position());
  ExpectNear(screen, {108, 216});
  ExpectNear(camera->ScreenToWorldPoint(screen), slot->position());
}

TEST_F(CanvasMappingTest, CanvasFollowsTheCameraAndItsSize) {
  camera->transform()->set_position({3, 4, -10});
  camera->orthographicSize = 5;
  eng.Step();
  auto* full = GameObject::CreateUI("Full", canvas->transform())->rectTransform();
  full->SetAnchors({0, 0}, {1, 1});
  full->set_sizeDelta({0, 0});
  Vector3 c[4];
  full->GetWorldCorners(c);
  // Orthographic size is half the view height: 5 up and down, and half of that sideways on a 1:2
  // screen.
  ExpectNear(c[0], {3 - 2.5f, 4 - 5});
  ExpectNear(c[2], {3 + 2.5f, 4 + 5});
}

TEST_F(CanvasMappingTest, ScreenSizeChangesKeepTheWorldMapping) {
  Screen::width = 540;
  Screen::height = 1080;
  eng.Step();
  // The halved screen still shows the same view: its upper-right pixel maps to (5, 10), and a
  // canvas unit is now half a pixel.
  ExpectNear(camera->ScreenToWorldPoint({540, 1080, 0}), {5, 10});
  ExpectNear(camera->ViewportToWorldPoint({0.5f, 0.5f, 0}), {0, 0});
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
}

TEST_F(CanvasMappingTest, ScreenPointsInARectsOwnSpace) {
  auto* bar = GameObject::CreateUI("Bar", canvas->transform())->rectTransform();
  bar->SetAnchors({0, 1}, {0, 1});  // upper-left corner of the screen
  bar->set_pivot({0, 1});
  bar->set_sizeDelta({300, 100});
  bar->set_anchoredPosition({20, -20});
  Vector2 local;
  // The bar covers x 20 to 320 and y 2040 to 2140 on screen. Local points count from its
  // upper-left pivot, so (170, 2090) becomes (150, -50).
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(bar, {20 + 150, 2160 - 20 - 50}, camera, local));
  EXPECT_NEAR(local.x, 150, 1e-2f);
  EXPECT_NEAR(local.y, -50, 1e-2f);
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(bar, {25, 2135}, camera));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(bar, {25, 2000}, camera));
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(nullptr, {0, 0}, camera, local));
}

}  // namespace
