/*
 * Renders small scenes through the engine and judges them by pixel colour. A test places sprites
 * or canvas graphics, Frame() steps once and reads the 540 x 1080 target back, and Px/Py turn
 * world points into pixels to compare. Table-driven tests draw their cases at overlapping places
 * in one scene, so a case's object is destroyed before the next is drawn. World points are 54
 * pixels per unit but canvas positions are two units per pixel, so the two must not be mixed.
 * ExpectColor ignores alpha, so transparency shows only as background mixed into the colour.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "support/PixelColours.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

using namespace engine;

namespace {

// The position is the label's centre in canvas units, not world units. The text is white because
// InkIn finds glyphs by their red channel.
Text* Label(Canvas* canvas, const std::string& s, Vector2 pos) {
  auto* go = GameObject::CreateUI("Label", canvas->transform());
  go->rectTransform()->set_sizeDelta({900, 200});
  go->rectTransform()->set_anchoredPosition(pos);
  auto* t = go->AddComponent<Text>();
  t->text = s;
  t->fontSize = 90;
  t->alignment = TextAnchor::MiddleCenter;
  t->color = Color::white();
  return t;
}

// Pixels inside a canvas rect that differ clearly from the background.
int InkIn(const PixelImage& img, Vector2 canvasCenter, Vector2 canvasSize) {
  // Two canvas units per pixel on the 540 x 1080 target.
  const Vector2 lo = canvasCenter - canvasSize * 0.5f, hi = canvasCenter + canvasSize * 0.5f;
  // Rows grow downwards while canvas y grows upwards, so the top row comes from hi.y. Centre (0,
  // 200) with size (900, 200) gives columns 45 to 495 and rows 390 to 490, the end values
  // excluded.
  const int x0 = int(270 + lo.x / 2), x1 = int(270 + hi.x / 2);
  const int y0 = int(540 - hi.y / 2), y1 = int(540 - lo.y / 2);
  // The background has no red, so a red channel above 0.5 marks the solid part of a white glyph.
  // Red sprites would count as well, so a measured rect must not overlap one.
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (img.At(x, y).r > 0.5f) ++n;
  return n;
}

TEST_F(RenderTest, SceneWithSpriteImageAndKoreanAndJapaneseText) {
  ASSERT_TRUE(ok);
  SpriteAt({2, 5, 0}, Color::red());
  ImageAt({-2.5f, -5}, {2, 2}, Color::blue());
  Label(canvas, "성을 지켜라", {0, 200});
  Label(canvas, "城を守れ", {0, -100});
  const PixelImage img = Frame();
  ASSERT_EQ(img.width, 540);
  ASSERT_EQ(img.height, 1080);

  ExpectColor(img.At(Px(2), Py(5)), Color::red());
  // The sprite spans x 1.5 to 2.5 and y 4.5 to 5.5, so this point lies just inside its upper right
  // corner.
  ExpectColor(img.At(Px(2.4f), Py(5.4f)), Color::red());
  ExpectColor(img.At(Px(2.7f), Py(5)), kBackground);  // the sprite is one unit wide
  ExpectColor(img.At(Px(-2.5f), Py(-5)), Color::blue());
  ExpectColor(img.At(Px(0), Py(-9)), kBackground);

  EXPECT_GT(ColoursInRows(img, 0, img.height), 10u) << "not blank: background, sprite, image and anti-aliased text";

  ASSERT_NE(render->text(), nullptr);
  ASSERT_TRUE(render->text()->hasFont()) << "install fonts-noto-cjk";
  EXPECT_NE(render->text()->fontPath().find("NotoSansCJK"), std::string::npos);
  EXPECT_TRUE(render->text()->Covers("성을 지켜라 城を守れ Castle"));
  // The rect holds 450 x 100 = 45000 pixels, so 400 asks for under one percent of ink: enough to
  // prove that glyphs were drawn without fixing their exact shape. The red sprite ends at row 297,
  // above this rect, and adds nothing to the count.
  EXPECT_GT(InkIn(img, {0, 200}, {900, 200}), 400) << "Korean label drawn";
  EXPECT_GT(InkIn(img, {0, -100}, {900, 200}), 400) << "Japanese label drawn";
}

TEST_F(RenderTest, SortingLayerAndOrderDecideWhatIsOnTop) {
  ASSERT_TRUE(ok);
  auto* sprite = SpriteAt({0, 0, 0}, Color::red());
  ImageAt({0, 0}, {2, 2}, Color::green());
  // Same layer and order: the camera-space canvas lies farther away, so the sprite is on top.
  ExpectColor(Frame().At(Px(0), Py(0)), Color::red());
  // The canvas order lifts the image over the sprite, whose order is still the default; giving the
  // sprite 2 against the canvas's 1 then turns it round again.
  canvas->sortingOrder = 1;
  ExpectColor(Frame().At(Px(0), Py(0)), Color::green());
  sprite->sortingOrder = 2;
  ExpectColor(Frame().At(Px(0), Py(0)), Color::red());
}

TEST_F(RenderTest, MaterialEffectsOnSprites) {
  ASSERT_TRUE(ok);
  struct Case {
    const char* name;
    void (*setup)(SpriteRenderer*);
    Color expected;
  };
  const Color bg = kBackground;
  // Expected values follow from the red sprite over the background (0, 0, 0.2). Half faded is half
  // of each, (0.5, 0, 0.1); grey is red's luminance weight, about 0.3, in the three channels; a
  // tint multiplies, so (0.5, 1, 1) leaves (0.5, 0, 0).
  const Case cases[] = {
      {"plain", [](SpriteRenderer*) {}, Color::red()},
      {"faded away", [](SpriteRenderer* s) { s->SetMaterialFloat("_FadeAmount", 1); }, bg},
      {"half faded", [](SpriteRenderer* s) { s->SetMaterialFloat("_FadeAmount", 0.5f); }, {0.5f, 0, 0.1f, 1}},
      {"grey", [](SpriteRenderer* s) { s->SetMaterialFloat("_GreyscaleBlend", 1); }, {0.3f, 0.3f, 0.3f, 1}},
      {"hit flash",
       [](SpriteRenderer* s) {
         s->SetMaterialColor("_HitEffectColor", Color::white());
         // A blend of 1 replaces the picture's colour completely, so no red may remain.
         s->SetMaterialFloat("_HitEffectBlend", 1);
       },
       Color::white()},
      {"colour alpha 0", [](SpriteRenderer* s) { s->color.a = 0; }, bg},
      {"tinted", [](SpriteRenderer* s) { s->color = {0.5f, 1, 1, 1}; }, {0.5f, 0, 0, 1}},
      {"tinted grey",
       [](SpriteRenderer* s) {
         // Red reached through the tint of a white picture greys like a red picture.
         s->sprite = Solid(Color::white());
         // This case fixes the order of the effects: tint first, then grey. White tinted red is
         // (1, 0, 0), which greys to 0.3; greying first would leave white unchanged and the tint
         // would then give pure red.
         s->color = Color::red();
         s->SetMaterialFloat("_GreyscaleBlend", 1);
       },
       {0.3f, 0.3f, 0.3f, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* s = SpriteAt({0, 0, 0}, Color::red());
    c.setup(s);
    ExpectColor(Frame().At(Px(0), Py(0)), c.expected, 0.04f);
    // The next case draws at the same point, so a sprite left behind could show through a faded or
    // transparent one.
    Destroy(s->gameObject());
  }
}

// The centre of a 9-slice panel and a plain image are drawn as filled rects; with every effect
// they must look as the tinted texture would.
TEST_F(RenderTest, FlatPanelCentresAndPlainImagesKeepTheirEffects) {
  ASSERT_TRUE(ok);
  const Color bg = kBackground;
  struct Case {
    const char* name;
    bool sliced;
    Color color;
    void (*setup)(Image*);
    Color expected;
  };
  // Panels have a red face that the colour multiplies, while plain images have no sprite and show
  // the colour itself. At half alpha, green over the background gives (0, 0.5, 0.1). The weight
  // for green, 0.587, is almost twice that for red, so the grey cases differ by type.
  const Case cases[] = {
      {"panel, tinted", true, {0.5f, 1, 1, 1}, [](Image*) {}, {0.5f, 0, 0, 1}},
      {"panel, half transparent", true, {1, 1, 1, 0.5f}, [](Image*) {}, {0.5f, 0, 0.1f, 1}},
      {"panel, grey", true, Color::white(), [](Image* i) { i->SetMaterialFloat("_GreyscaleBlend", 1); },
       {0.3f, 0.3f, 0.3f, 1}},
      {"panel, hit flash", true, Color::white(),
       [](Image* i) {
         i->SetMaterialColor("_HitEffectColor", Color::white());
         i->SetMaterialFloat("_HitEffectBlend", 1);
       },
       Color::white()},
      {"panel, faded away", true, Color::white(), [](Image* i) { i->SetMaterialFloat("_FadeAmount", 1); }, bg},
      {"plain, half transparent", false, {0, 1, 0, 0.5f}, [](Image*) {}, {0, 0.5f, 0.1f, 1}},
      // Green through the tint greys to green's luminance, as a green picture would.
      {"plain, grey", false, {0, 1, 0, 1}, [](Image* i) { i->SetMaterialFloat("_GreyscaleBlend", 1); },
       {0.587f, 0.587f, 0.587f, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Image* img = ImageAt({0, 0}, {6, 6}, c.color);
    if (c.sliced) {
      auto sprite = Sprite::MakePlaceholder("Panel", {128, 128},
                                            {SpritePlaceholder::Shape::RoundedBox, Color::red(), Color::black(), ""});
      // The border marks off the slices, and the type set below makes the image use them; the
      // probes further down fall in the stretched centre.
      sprite->border = {32, 32, 32, 32};
      img->sprite = sprite;
      img->type = Image::Type::Sliced;
    }
    c.setup(img);
    const PixelImage frame = Frame();
    ExpectColor(frame.At(Px(0), Py(0)), c.expected, 0.04f);
    // A second point, 81 pixels right of the centre and 65 below it, shows that the effect covers
    // the area and not just the middle. It is well inside the panel, whose edges are 162 pixels
    // from its centre.
    ExpectColor(frame.At(Px(1.5f), Py(-1.2f)), c.expected, 0.04f);
    Destroy(img->gameObject());
  }
}

// A 9-slice panel whose slices meet between pixels must still cover every pixel column and row
// from one edge to the other: the borders are texture copies, the centre a filled rect.
TEST_F(RenderTest, SlicedPanelsLeaveNoGapBetweenSlices) {
  ASSERT_TRUE(ok);
  struct Case {
    const char* name;
    Vector2 pos;   // canvas units (two per pixel)
    Vector2 size;  // canvas units
  };
  // Two canvas units make a pixel, so odd sizes and fractional positions put panel edges between
  // pixels. A width of 301 units, for example, is 150.5 pixels.
  const Case cases[] = {
      {"whole pixels", {0, 0}, {300, 200}},
      {"half-pixel width", {0, 0}, {301, 203}},
      {"quarter-pixel offset", {0.5f, 0.5f}, {301, 201}},
      {"three-quarter offset", {1.5f, -2.5f}, {417, 333}},
      {"odd size off centre", {-101.5f, 211.5f}, {523, 155}},
  };
  auto sprite = Sprite::MakePlaceholder("Panel", {128, 128},
                                        {SpritePlaceholder::Shape::RoundedBox, Color::red(), Color::black(), ""});
  sprite->border = {32, 32, 32, 32};
  // Background is dark blue; the panel (red face, black rim) has no blue at all.
  auto covered = [](Color px) { return px.b < 0.1f; };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* go = GameObject::CreateUI("Panel", canvas->transform());
    go->rectTransform()->set_sizeDelta(c.size);
    go->rectTransform()->set_anchoredPosition(c.pos);
    auto* img = go->AddComponent<Image>();
    img->sprite = sprite;
    img->type = Image::Type::Sliced;
    const PixelImage frame = Frame();
    // Pixel rect of the panel, kept a few pixels inside its edges (the rounded corners' ends).
    const int left = int(std::ceil(270 + (c.pos.x - c.size.x / 2) / 2)) + 2;
    // The loops include their last index, hence 3 here against 2 on the left. For a centred width
    // of 301 the edges lie at 194.75 and 345.25: the whole pixels are 195 to 344, and dropping two
    // at each end leaves 197 to 342.
    const int right = int(std::floor(270 + (c.pos.x + c.size.x / 2) / 2)) - 3;
    const int top = int(std::ceil(540 - (c.pos.y + c.size.y / 2) / 2)) + 2;
    const int bottom = int(std::floor(540 - (c.pos.y - c.size.y / 2) / 2)) - 3;
    const int midY = (top + bottom) / 2, midX = (left + right) / 2;
    // The middle row runs through the left border, the centre and the right border, so it crosses
    // both vertical seams; the column below does the same for the horizontal ones. Background blue
    // is 0.2 and the limit 0.1, so a seam pixel fails once about half of it is background.
    for (int x = left; x <= right; ++x) EXPECT_TRUE(covered(frame.At(x, midY))) << "gap at column " << x;
    for (int y = top; y <= bottom; ++y) EXPECT_TRUE(covered(frame.At(midX, y))) << "gap at row " << y;
    Destroy(go);
  }
}

TEST_F(RenderTest, SharedMaterialActsOnEveryGraphicThatHasIt) {
  ASSERT_TRUE(ok);
  auto* a = ImageAt({-2, 0}, {1, 1}, Color::green());
  auto* b = ImageAt({2, 0}, {1, 1}, Color::green());
  auto* other = ImageAt({0, 3}, {1, 1}, Color::green());
  b->set_material(a->material());
  // The fade is set through a only, after b has taken over a's material. So b must vanish with it,
  // while the third image, which was never given that material, must stay green.
  a->SetMaterialFloat("_FadeAmount", 1);
  const PixelImage img = Frame();
  ExpectColor(img.At(Px(-2), Py(0)), kBackground);
  ExpectColor(img.At(Px(2), Py(0)), kBackground);
  ExpectColor(img.At(Px(0), Py(3)), Color::green());
  (void)other;
}

TEST_F(RenderTest, FilledImagesShowTheirFillAmount) {
  ASSERT_TRUE(ok);
  struct Probe {
    // Offsets run from -0.5 to 0.5 across the image and are multiplied by its 4 units before Px
    // and Py, so -0.3 lands 1.2 world units left of the centre.
    Vector2 offset;  // fraction of the 4-unit image from its centre
    bool filled;
  };
  struct Case {
    const char* name;
    Image::FillMethod method;
    int origin;
    float amount;
    bool clockwise;
    std::vector<Probe> probes;
  };
  // Probes sit on both sides of the expected edge. A bottom fill of 0.3 covers offsets -0.5 to
  // -0.2, so -0.4 is filled and 0 is not. A clockwise quarter from the top covers the upper right
  // quadrant, and the upper left is the last to fill, which is why the over-full case probes
  // there.
  const Case cases[] = {
      {"half from the left", Image::FillMethod::Horizontal, Image::Left, 0.5f, true,
       {{{-0.3f, 0}, true}, {{0.3f, 0}, false}}},
      {"quarter from the right", Image::FillMethod::Horizontal, Image::Right, 0.25f, true,
       {{{0.4f, 0}, true}, {{0.1f, 0}, false}}},
      {"bottom 30%", Image::FillMethod::Vertical, Image::Bottom, 0.3f, true, {{{0, -0.4f}, true}, {{0, 0}, false}}},
      {"radial quarter clockwise from the top", Image::FillMethod::Radial360, Image::Origin360Top, 0.25f, true,
       {{{0.25f, 0.25f}, true}, {{-0.25f, 0.25f}, false}, {{0.25f, -0.25f}, false}}},
      {"radial quarter anticlockwise from the top", Image::FillMethod::Radial360, Image::Origin360Top, 0.25f, false,
       {{{-0.25f, 0.25f}, true}, {{0.25f, 0.25f}, false}}},
      {"radial three quarters", Image::FillMethod::Radial360, Image::Origin360Top, 0.75f, true,
       {{{0.25f, 0.25f}, true}, {{0.25f, -0.25f}, true}, {{-0.25f, -0.25f}, true}, {{-0.25f, 0.25f}, false}}},
      {"empty", Image::FillMethod::Horizontal, Image::Left, 0.0f, true, {{{0, 0}, false}}},
      {"over-full reads as full", Image::FillMethod::Radial360, Image::Origin360Top, 1.7f, true,
       {{{-0.25f, 0.25f}, true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* img = ImageAt({0, 0}, {4, 4}, Color::green());
    img->type = Image::Type::Filled;
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->fillAmount = c.amount;
    img->fillClockwise = c.clockwise;
    const PixelImage frame = Frame();
    for (const auto& p : c.probes) {
      SCOPED_TRACE(testing::Message() << p.offset.x << "," << p.offset.y);
      ExpectColor(frame.At(Px(p.offset.x * 4), Py(p.offset.y * 4)), p.filled ? Color::green() : kBackground);
    }
    Destroy(img->gameObject());
  }
}

TEST_F(RenderTest, PlaceholdersFromTheAtlasAreVisibleShapes) {
  ASSERT_TRUE(ok);
  auto* go = GameObject::Create("Frame");
  go->transform()->set_localScale({2, 2, 1});
  auto* sr = go->AddComponent<SpriteRenderer>();
  // An atlas folder without art: the name alone gives the look.
  sr->sprite = SpriteAtlas::Get("Sprites/NoArt")->GetSprite("Frame_Circle_Red");
  // Makes sure the drawn placeholder is what gets tested here; the matching check further down
  // makes sure the second half tests a picture from a file.
  ASSERT_FALSE(sr->sprite->hasFile());
  const PixelImage img = Frame();
  const float r = 1.28f;  // 128 px at 100 px per unit, scale 2: radius 1.28 units
  // 0.84 of the radius is about 1.08 units, or 58 pixels right of the centre on the target, a
  // point that must fall within the ring's band.
  const Color ring = img.At(Px(r * 0.84f), Py(0));
  EXPECT_GT(ring.r, 0.6f);
  EXPECT_LT(ring.b, 0.4f);
  ExpectColor(img.At(Px(0), Py(0)), kBackground);  // a ring is hollow

  // The shipped art of the same name: a red rim 58 px from the centre of its 128 px square.
  sr->sprite = SpriteAtlas::Get("Sprites/Characters")->GetSprite("Frame_Circle_Red");
  ASSERT_TRUE(sr->sprite->hasFile());
  const PixelImage art = Frame();
  // 58 px at 100 px per unit and scale 2 is 1.16 units. The art's exact shade is not fixed: red
  // only has to be strong and clearly ahead of green and blue.
  const Color rim = art.At(Px(1.16f), Py(0));
  EXPECT_GT(rim.r, 0.6f);
  EXPECT_GT(rim.r, rim.g + 0.2f);
  EXPECT_GT(rim.r, rim.b + 0.2f);
  ExpectColor(art.At(Px(0), Py(0)), kBackground);
}

TEST_F(RenderTest, AScreenSizedPictureFillsTheScreenInTheSoftwareRenderer) {
  ASSERT_TRUE(ok);
  // As big as a background: four quarters of their own colours, across the whole 540 x 1080 view.
  const auto file = std::filesystem::temp_directory_path() / "ic_render_big.svg";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the sprite that names it is drawn.
  std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"540\" height=\"1080\">"
                         "<rect x=\"0\" y=\"0\" width=\"270\" height=\"540\" fill=\"#FF0000\"/>"
                         "<rect x=\"270\" y=\"0\" width=\"270\" height=\"540\" fill=\"#00FF00\"/>"
                         "<rect x=\"0\" y=\"540\" width=\"270\" height=\"540\" fill=\"#FFFF00\"/>"
                         "<rect x=\"270\" y=\"540\" width=\"270\" height=\"540\" fill=\"#FFFFFF\"/></svg>";
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "Big";
  sprite->size = {540, 1080};
  sprite->filePath = file.string();
  auto* go = GameObject::Create("Big");
  go->transform()->set_localScale({10.0f / 5.4f, 20.0f / 10.8f, 1});  // over the whole 10 x 20 unit view
  go->AddComponent<SpriteRenderer>()->sprite = sprite;
  const PixelImage img = Frame();
  struct Probe {
    float x, y;
    Color want;
  };
  // The first four probes sit in the middle of the quarters. The last two lie about 5 pixels from
  // opposite corners of the target, so a picture drawn too small or off centre would miss them.
  const Probe probes[] = {
      {-2.5f, 5, Color::red()}, {2.5f, 5, Color::green()},   {-2.5f, -5, {1, 1, 0, 1}},
      {2.5f, -5, Color::white()}, {-4.9f, 9.9f, Color::red()}, {4.9f, -9.9f, Color::white()},
  };
  for (const auto& p : probes) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    ExpectColor(img.At(Px(p.x), Py(p.y)), p.want);
  }
  // The sprite knows its picture by path, so the file stays in place until the frame has been
  // drawn and read.
  std::filesystem::remove(file);
}

TEST_F(RenderTest, HeadlessEngineWithoutTargetDrawsNothing) {
  Engine* e = Engine::Current();
  ASSERT_NE(e, nullptr);
  // Takes away the offscreen target that the fixture set up. The step below must still run without
  // one, and reading back must give an empty image.
  render->AttachRenderer(nullptr, 0, 0, 0, 0, 0, 0);
  EXPECT_FALSE(render->hasTarget());
  eng.Step();
  EXPECT_TRUE(render->ReadPixels().empty());
}

TEST_F(RenderTest, ScreenshotIsWrittenAsPng) {
  ASSERT_TRUE(ok);
  SpriteAt({0, 0, 0}, Color::red());
  const auto path = (std::filesystem::temp_directory_path() / "ic_render_shot.png").string();
  // Removes a file left by an earlier run, which could otherwise be loaded below in place of a new
  // screenshot.
  std::filesystem::remove(path);
  render->RequestScreenshot(path);
  eng.Step();
  EXPECT_TRUE(render->screenshotWritten());
  int w = 0, h = 0, n = 0;
  // Asking for 4 channels makes the buffer RGBA whatever the file stores; n receives the file's
  // own channel count.
  unsigned char* px = stbi_load(path.c_str(), &w, &h, &n, 4);
  ASSERT_NE(px, nullptr);
  EXPECT_EQ(w, 540);
  EXPECT_EQ(h, 1080);
  // Rows are packed without padding at 4 bytes per pixel, so the centre (270, 540) is at byte (540
  // * 540 + 270) * 4 = 1167480.
  const unsigned char* centre = px + (size_t(Py(0)) * size_t(w) + size_t(Px(0))) * 4;
  EXPECT_GT(centre[0], 240);
  EXPECT_LT(centre[1], 20);
  stbi_image_free(px);
  std::filesystem::remove(path);
}

}  // namespace
