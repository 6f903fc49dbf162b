/*
 * Checks colour conversion to and from text, the palette constants, and the helpers that push
 * positions into a boundary rectangle or convert them between world, screen and canvas space. The
 * colour tests are plain calls with fixed results. The rectangle tests share a fixture that builds
 * a boundary and a target inside an engine, then move or resize the target before calling a
 * helper.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "foundation/collections/Error.h"
#include "foundation/colour/ColorExtension.h"
#include "foundation/colour/ColorPallete.h"
#include "foundation/colour/ComponentHelper.h"

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

TEST(ColorExtensionTest, HtmlTextRoundsHalvesToEven) {
  struct Case {
    Color color;
    const char* html;
  };
  // Channels outside 0..1 are clamped, so 2 gives FF and -1 gives 00. The halves show the
  // rounding: 0.5 * 255 = 127.5 goes up to the even 128 (80), while 0.7 * 255 = 178.5 goes down to
  // the even 178 (B2).
  const Case cases[] = {
      {{1, 0.5f, 0, 1}, "#FF8000FF"},
      {{0, 0, 0, 0}, "#00000000"},
      {{2, -1, 0.2f, 0.7f}, "#FF0033B2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.html);
    EXPECT_EQ(ColorExtension::ToHtmlCol(c.color), c.html);
  }
  EXPECT_EQ(ColorExtension::ToHtmlCol(ColorPallete::DarkOrange), "#FF8C00FF");
  EXPECT_EQ(ColorExtension::ToHtmlCol(Color32(1, 2, 171, 254)), "#0102ABFE");
}

TEST(ColorExtensionTest, HashAndHexColours) {
  // The top three bytes become red, green and blue; the lowest byte, 0x44, is dropped and alpha is
  // 1.
  const Color h = ColorExtension::Hash(0x11223344u);
  EXPECT_EQ(h, Color(0x11 / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 1));
  EXPECT_EQ(ColorExtension::Hash("knight"), ColorExtension::Hash(std::string("knight")));
  EXPECT_NE(ColorExtension::Hash("knight"), ColorExtension::Hash("archer"));

  EXPECT_EQ(ColorExtension::HexToColor("FF8000"), Color(1, 128 / 255.0f, 0, 1));
  EXPECT_EQ(ColorExtension::HexToColor("00ff00zz"), Color(0, 1, 0, 1)) << "further characters are ignored";
  EXPECT_THROW(ColorExtension::HexToColor("FF80"), FormatException);
  EXPECT_THROW(ColorExtension::HexToColor("GG8000"), FormatException);

  const Color c{0.1f, 0.2f, 0.3f, 0.4f};
  EXPECT_EQ(ColorExtension::WithR(c, 1), Color(1, 0.2f, 0.3f, 0.4f));
  EXPECT_EQ(ColorExtension::WithG(c, 1), Color(0.1f, 1, 0.3f, 0.4f));
  EXPECT_EQ(ColorExtension::WithB(c, 1), Color(0.1f, 0.2f, 1, 0.4f));
  EXPECT_EQ(ColorExtension::WithA(c, 1), Color(0.1f, 0.2f, 0.3f, 1));
  // Alpha is left out of the sum: 0.1 + 0.2 + 0.3 = 0.6, where adding it would give 1.
  EXPECT_FLOAT_EQ(ColorExtension::SumOfColorElement(c), 0.6f);
}

TEST(ColorPalleteTest, ColoursMadeFromFloatsAndTheLists) {
  // An alpha of 178 is 0.7 * 255 = 178.5 rounded to the even neighbour; rounding up would give
  // 179.
  EXPECT_EQ(ColorPallete::Blue7, Color32(0, 0, 255, 178));
  EXPECT_EQ(ColorPallete::Green7, Color32(0, 255, 0, 178));
  EXPECT_EQ(ColorPallete::Red7, Color32(255, 0, 0, 178));
  EXPECT_EQ(ColorPallete::SilverWhite, Color32(192, 192, 192, 255));
  EXPECT_EQ(ColorPallete::Turquaise, Color32(64, 224, 208, 255));
  ASSERT_EQ(ColorPallete::Rarity.size(), 8u);
  EXPECT_EQ(ColorPallete::Rarity[4], Color(0.6f, 0.3f, 0.9f, 1));
  ASSERT_EQ(ColorPallete::Tier.size(), 7u);
  EXPECT_EQ(ColorPallete::Tier[2], Color(1, 215 / 255.0f, 0, 1));
  EXPECT_EQ(ColorPallete::Tier[6], Color(1, 140 / 255.0f, 0, 1));
  EXPECT_EQ(ColorPallete::Int(510, 0, 51), Color(2, 0, 0.2f, 1)) << "not clamped";
}

// The boundary covers -50..50 by -25..25, at z = 3 to tell its depth from the target's 0. The
// engine is a member, so it exists before SetUp creates objects.
class ComponentHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    boundary = GameObject::CreateUI("Boundary")->rectTransform();
    boundary->set_sizeDelta({100, 50});
    boundary->set_position({0, 0, 3});
    target = GameObject::CreateUI("Target")->rectTransform();
    target->set_sizeDelta({20, 10});
  }
  engine::Engine eng;
  RectTransform* boundary = nullptr;
  RectTransform* target = nullptr;
};

TEST_F(ComponentHelperTest, TargetsAreMovedInsideTheBoundary) {
  struct Case {
    const char* name;
    Vector3 at;
    Vector2 size;
    Vector3 expected;
  };
  // The target's half size sets how near an edge its centre may come: 20 x 10 leaves x within
  // -40..40 and y within -20..20. The 140-wide target at 30 reaches to 100, which is 50 too far,
  // so it moves to -20.
  const Case cases[] = {
      {"inside stays", {5, 5, 0}, {20, 10}, {5, 5, 3}},
      {"beyond the right and top", {48, 30, 0}, {20, 10}, {40, 20, 3}},
      {"beyond the left and bottom", {-49, -26, 0}, {20, 10}, {-40, -20, 3}},
      {"wider than the boundary, to the right", {30, 0, 0}, {140, 10}, {-20, 0, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    target->set_position(c.at);
    target->set_sizeDelta(c.size);
    const Vector3 p = ComponentHelper::CorrectBoundaryWorldPos(boundary, target);
    EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
    EXPECT_EQ(p.z, c.expected.z);
  }
  // The wide target's right edge meets the boundary's; its left edge is then outside.
  target->set_position(ComponentHelper::CorrectBoundaryWorldPos(boundary, target));
  // The target still has the 140 width of the last case, so centred at -20 it spans -90 to 50.
  EXPECT_NEAR(ComponentHelper::GetWorldRect(target).xMax(), 50, 1e-4f);
  EXPECT_LT(ComponentHelper::GetWorldRect(target).xMin(), -50);
}

TEST_F(ComponentHelperTest, PointsAreClampedIntoTheBoundary) {
  // A point has no size, so it may reach the edge itself: 70 becomes 50 and -40 becomes -25.
  EXPECT_EQ(ComponentHelper::CorrectBoundaryWorldPos(boundary, Vector2{70, -40}), Vector3(50, -25, 3));
  EXPECT_EQ(ComponentHelper::CorrectBoundaryScreenPos(boundary, Vector2{10, -5}), Vector2(10, -5));
  EXPECT_EQ(ComponentHelper::CorrectBoundaryScreenPos(boundary, Vector2{-70, 40}), Vector2(-50, 25));
  EXPECT_EQ(ComponentHelper::GetWorldRect(boundary), (engine::Rect{-50, -25, 100, 50}));
}

TEST_F(ComponentHelperTest, CanvasAndScreenConversions) {
  // An overlay-style rectangle whose world units are pixels.
  target->set_position({540, 1080, 0});
  target->set_pivot({0, 1});
  EXPECT_EQ(ComponentHelper::CanvasRectToScreenRect(target), (engine::Rect{540, 1080, 20, 10}));

  auto* canvas = GameObject::CreateUI("Canvas")->rectTransform();
  canvas->set_sizeDelta({1080, 2160});
  // Canvas coordinates start at the centre, and the screen here matches the canvas size, so (1080,
  // 0) becomes (1080 - 540, 0 - 1080).
  const Vector2 mid = ComponentHelper::ScreenToCanvasPosition(canvas, nullptr, {540, 1080, 0});
  EXPECT_EQ(mid, Vector2(0, 0));
  const Vector2 corner = ComponentHelper::ScreenToCanvasPosition(canvas, nullptr, {1080, 0, 0});
  EXPECT_EQ(corner, Vector2(540, -1080));
  // The default view is 10 x 20 world units around the origin.
  const Vector2 world = ComponentHelper::WorldToCanvasPosition(canvas, nullptr, {5, -10, 0});
  // x is 5 / 10 * 1080 = 540 and y is -10 / 20 * 2160 = -1080, with a tolerance for float
  // rounding.
  EXPECT_NEAR(world.x, 540, 1e-3f);
  EXPECT_NEAR(world.y, -1080, 1e-3f);
}
