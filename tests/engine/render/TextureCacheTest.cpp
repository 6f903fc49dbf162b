/*
 * Checks what TextureCache derives from a sprite: the pixels of a rasterised SVG, and the part of
 * a nine-slice picture that is a single colour. The first test writes an SVG to the temporary
 * folder, loads it and samples single pixels. The second passes generated placeholder sprites
 * through a cache on a software renderer and reads back the flat region, if there is one.
 */
#include <gtest/gtest.h>
#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/render/TextureCache.h"
#include "engine/ui/Sprite.h"

using namespace engine;

namespace {

// The RGBA of one pixel of a surface in SDL_PIXELFORMAT_RGBA32.
struct Rgba {
  int r, g, b, a;
};
// The coordinates are not checked, so they must lie inside the surface. Rows are stepped by pitch
// rather than by width times 4, because a row may end in padding.
Rgba At(const SDL_Surface* s, int x, int y) {
  const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

TEST(TextureCacheTest, AnSvgIsRasterisedAtItsOwnSizeWithItsColoursAndTransparency) {
  const auto file = std::filesystem::temp_directory_path() / "ic_texture_cache_test.svg";
  // Left half red, right half a vertical gradient from blue to green; the corner left empty.
  std::ofstream(file) << R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 80 40">
<defs><linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="40">
<stop offset="0" stop-color="#0000FF"/><stop offset="1" stop-color="#00FF00"/></linearGradient></defs>
<rect x="0" y="8" width="40" height="32" fill="#FF0000"/>
<rect x="40" y="0" width="40" height="40" fill="url(#g)"/></svg>)svg";
  Sprite sprite;
  sprite.name = "Test";
  sprite.size = {40, 20};
  sprite.filePath = file.string();
  SDL_Surface* s = TextureCache::LoadPixels(sprite, nullptr);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 40);
  EXPECT_EQ(s->h, 20);
  struct Case {
    const char* where;
    int x, y;
    Rgba want;
  };
  // The 80x40 view box is drawn on 40x20 pixels, so each pixel covers two units. Pixel (10, 12)
  // has its centre at (21, 25), inside the red box that starts at y 8, while (2, 1) is centred at
  // (5, 3), above it.
  const Case cases[] = {
      {"red half", 10, 12, {255, 0, 0, 255}},
      {"empty corner", 2, 1, {0, 0, 0, 0}},
      {"gradient top", 30, 0, {0, 0, 255, 255}},
      {"gradient bottom", 30, 19, {0, 255, 0, 255}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    const Rgba got = At(s, c.x, c.y);
    EXPECT_NEAR(got.a, c.want.a, 8);
    // A transparent pixel has no visible colour, so only its alpha is compared.
    if (c.want.a == 0) continue;
    // The gradient has already moved a little at the centre of the outermost rows: 1 of 40 units
    // is 2.5 percent, about 6 steps of 255. The tolerance of 24 covers that.
    EXPECT_NEAR(got.r, c.want.r, 24);
    EXPECT_NEAR(got.g, c.want.g, 24);
    EXPECT_NEAR(got.b, c.want.b, 24);
  }
  SDL_FreeSurface(s);
  std::filesystem::remove(file);
}

TEST(TextureCacheTest, TheFlatCentreOfANineSliceSpriteIsFound) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(r, nullptr);
  TextureCache cache(r, nullptr);
  auto panel = Sprite::MakePlaceholder("Panel", {128, 128},
                                       {SpritePlaceholder::Shape::RoundedBox, Color::red(), Color::black(), ""});
  panel->border = {32, 32, 32, 32};
  const SpriteTextures& t = cache.Get(panel);
  ASSERT_TRUE(t.hasFlat());
  const FlatRegion flat = t.Flat(SpriteTextures::Variant::Base);
  // A border of 32 on each side of 128 pixels leaves the centre from 32 to 96, so it starts at
  // 32/128 = 0.25 and is 64/128 = 0.5 wide.
  EXPECT_NEAR(flat.uv.x, 0.25f, 0.01f);
  EXPECT_NEAR(flat.uv.w, 0.5f, 0.01f);
  EXPECT_NEAR(flat.colour.r, 1.0f, 0.01f);
  EXPECT_NEAR(flat.colour.a, 1.0f, 0.01f);
  // Each variant reports its own flat colour: the pure red of the base becomes 76 of 255 in grey.
  EXPECT_NEAR(t.Flat(SpriteTextures::Variant::Grey).colour.r, 76.0f / 255.0f, 0.01f);

  // No border, or a centre with a picture in it: nothing is flat.
  auto unsliced = Sprite::MakePlaceholder("Box", {128, 128},
                                          {SpritePlaceholder::Shape::RoundedBox, Color::red(), Color::black(), ""});
  EXPECT_FALSE(cache.Get(unsliced).hasFlat());
  auto ring = Sprite::MakePlaceholder("Ring", {128, 128},
                                      {SpritePlaceholder::Shape::Circle, Color::red(), Color::black(), ""});
  ring->border = {8, 8, 8, 8};
  // With a border of 8 the centre spans pixels 8 to 120 and takes in the circle's edge, so it is
  // not one colour.
  EXPECT_FALSE(cache.Get(ring).hasFlat());
  // A null sprite is accepted too and counts as flat.
  EXPECT_TRUE(cache.Get(nullptr).hasFlat());
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
}

}  // namespace
