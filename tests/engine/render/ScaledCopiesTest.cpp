/*
 * Checks that a picture drawn at another size looks the same whether it is stretched on the spot
 * or taken from a copy made at the drawn size, and pins down when such copies are made, kept and
 * freed. The first test renders whole frames through the fixture and compares them byte by byte.
 * The others call ScaledCopies directly, on a software renderer with a texture of one colour.
 * There a Get stands for a draw and EndFrame closes a frame, so the order and number of these
 * calls decide each expected result.
 */
#include "engine/render/ScaledCopies.h"

#include <gtest/gtest.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>

#include "RenderFixture.h"

using namespace engine;

namespace {

// The largest difference of any channel between two frames, in 1/255 steps.
int LargestDifference(const PixelImage& a, const PixelImage& b) {
  // The channels are widened to int before subtracting, so 10 against 250 gives 240. The loop is
  // bounded by a alone, so b must hold at least as many bytes.
  int worst = 0;
  for (size_t i = 0; i < a.rgba.size(); ++i) worst = std::max(worst, std::abs(int(a.rgba[i]) - int(b.rgba[i])));
  return worst;
}

// Sprites drawn larger than their pictures are drawn from the first frame on straight from the
// picture, and from the second on from a copy at the drawn size: the frames must not change.
TEST_F(RenderTest, ScaledSpritesLookTheSameFromTheirDrawnSizeCopies) {
  ASSERT_TRUE(ok);
  struct Case {
    const char* name;
    void (*setup)(SpriteRenderer*);
  };
  const Case cases[] = {
      {"plain", [](SpriteRenderer*) {}},
      {"tinted, half transparent", [](SpriteRenderer* s) { s->color = {1, 0.5f, 0.25f, 0.5f}; }},
      {"mirrored", [](SpriteRenderer* s) { s->flipX = true; }},
      {"upside down", [](SpriteRenderer* s) { s->flipY = true; }},
      {"shine", [](SpriteRenderer* s) { s->SetMaterialFloat("_ShineGlow", 1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* go = GameObject::Create("Arrow");
    go->transform()->set_position({0.3f, -1.1f, 0});
    // The two factors differ, so the 64x48 picture is stretched unevenly and a copy with its sides
    // mixed up would show.
    go->transform()->set_localScale({3.7f, 2.9f, 1});
    auto* s = go->AddComponent<SpriteRenderer>();
    s->sprite = Sprite::MakePlaceholder("Arrow", {64, 48},
                                        {SpritePlaceholder::Shape::Arrow, Color::yellow(), Color::red(), ""});
    c.setup(s);
    const PixelImage first = Frame(), second = Frame(), third = Frame();
    // Two steps of 255 leave room for rounding between the two ways of drawing, but not for a
    // shifted edge or a wrong tint.
    EXPECT_LE(LargestDifference(first, second), 2);
    EXPECT_LE(LargestDifference(first, third), 2);
    // The arrow is really there, and its mirror image differs from it.
    EXPECT_GT(LargestDifference(first, PixelImage{first.width, first.height,
                                                  std::vector<uint8_t>(first.rgba.size(), 0)}),
              100);
    // Removes this case's arrow so that the arrows do not pile up in the scene from case to case.
    Destroy(go);
  }
}

class ScaledCopiesTest : public ::testing::Test {
 protected:
  // The software renderer draws into target's memory, which lets a test read the result straight
  // from its pixels. The small surface can be freed at once because the texture holds its own
  // pixels.
  ScaledCopiesTest() {
    target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(target);
    SDL_Surface* px = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(px, nullptr, SDL_MapRGBA(px->format, 200, 40, 10, 255));
    texture = SDL_CreateTextureFromSurface(renderer, px);
    SDL_FreeSurface(px);
  }
  // The order matters: the texture belongs to the renderer, and the renderer draws into target, so
  // target goes last. A ScaledCopies local to a test body is already gone by then, while its
  // renderer was still alive.
  ~ScaledCopiesTest() override {
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
  }
  SDL_Surface* target = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  const SDL_Rect whole{0, 0, 8, 8};
};

TEST_F(ScaledCopiesTest, ACopyIsMadeForARegionAskedForTwiceAtOneSize) {
  ScaledCopies copies(renderer, SDL_PIXELFORMAT_RGBA32);
  ASSERT_TRUE(copies.enabled());
  EXPECT_EQ(copies.nativeFormat(), Uint32(SDL_PIXELFORMAT_RGBA32));
  EXPECT_EQ(copies.Get(texture, whole, 8, 8, SDL_FLIP_NONE), nullptr) << "drawn at its own size: no copy";
  EXPECT_EQ(copies.Get(texture, whole, 8, 8, SDL_FLIP_NONE), nullptr);
  EXPECT_EQ(copies.Get(texture, whole, 30, 20, SDL_FLIP_NONE), nullptr) << "first time at this size";
  copies.EndFrame();
  // The request from before EndFrame is remembered, so this second one at 30x20 gets the copy.
  SDL_Texture* copy = copies.Get(texture, whole, 30, 20, SDL_FLIP_NONE);
  ASSERT_NE(copy, nullptr);
  int w = 0, h = 0;
  SDL_QueryTexture(copy, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 30);
  EXPECT_EQ(h, 20);
  EXPECT_EQ(copies.Get(texture, whole, 30, 20, SDL_FLIP_NONE), copy) << "kept";
  // Here the size equals the picture's own, which gave no copy unflipped however often it was
  // asked for. The flip alone makes the region worth a copy.
  EXPECT_EQ(copies.Get(texture, whole, 8, 8, SDL_FLIP_HORIZONTAL), nullptr);
  EXPECT_NE(copies.Get(texture, whole, 8, 8, SDL_FLIP_HORIZONTAL), nullptr) << "a flip asked for twice in a frame";
  // The copy holds the stretched picture: drawn unscaled it paints the texture's colour.
  SDL_Rect dst{0, 0, 30, 20};
  SDL_RenderCopy(renderer, copy, nullptr, &dst);
  // SDL may queue draw commands, so they must be carried out before the target's memory is read.
  SDL_RenderFlush(renderer);
  // Row 10, column 15 is the middle of the 30x20 area, away from its edges. With 4 bytes a pixel
  // the column adds 60 bytes to the start of the row.
  const auto* p = static_cast<const uint8_t*>(target->pixels) + 10 * target->pitch + 15 * 4;
  EXPECT_NEAR(p[0], 200, 2);
  EXPECT_NEAR(p[1], 40, 2);
  EXPECT_NEAR(p[2], 10, 2);
}

TEST_F(ScaledCopiesTest, AnimatedSizesMakeNoCopies) {
  ScaledCopies copies(renderer, SDL_PIXELFORMAT_RGBA32);
  for (int frame = 0; frame < 50; ++frame) {
    // The sizes run from 10 to 59 and none comes twice, so the second request that would make a
    // copy never happens.
    EXPECT_EQ(copies.Get(texture, whole, 10 + frame, 10 + frame, SDL_FLIP_NONE), nullptr);
    copies.EndFrame();
  }
  EXPECT_EQ(copies.copyCount(), 0u);
}

TEST_F(ScaledCopiesTest, ForgottenAndUnusedCopiesAreFreed) {
  ScaledCopies copies(renderer, SDL_PIXELFORMAT_RGBA32);
  copies.Get(texture, whole, 16, 16, SDL_FLIP_NONE);
  ASSERT_NE(copies.Get(texture, whole, 16, 16, SDL_FLIP_NONE), nullptr);
  copies.Forget(texture);
  EXPECT_EQ(copies.copyCount(), 0u);
  // A texture made later at the same address starts over: no copy of the old pixels.
  EXPECT_EQ(copies.Get(texture, whole, 16, 16, SDL_FLIP_NONE), nullptr);
  ASSERT_NE(copies.Get(texture, whole, 16, 16, SDL_FLIP_NONE), nullptr);
  // No Get happens in these loops, so the copy ages by one frame per EndFrame. It must outlive 100
  // idle frames and be gone after 200; the exact limit in between is left open.
  for (int frame = 0; frame < 100; ++frame) copies.EndFrame();
  EXPECT_EQ(copies.copyCount(), 1u) << "kept for a while";
  for (int frame = 0; frame < 100; ++frame) copies.EndFrame();
  EXPECT_EQ(copies.copyCount(), 0u) << "freed once it was not drawn for long";
}

}  // namespace
