/*
 * Turns sprites into textures, from their image file or from generated placeholder art, and keeps
 * them per sprite. Get runs LoadPixels, then Make, which uploads the picture and looks for a
 * centre of one colour that can be drawn as a plain fill. Grey and white copies are made on first
 * request by calling back into the cache, which reads the pixels again. The cache frees the
 * textures through Free, so its renderer and scaled copies must still exist when it is destroyed.
 */
#include "engine/render/TextureCache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/ScaledCopies.h"
#include "engine/render/TextRenderer.h"

namespace engine {
namespace {

SDL_Surface* FromRgba(const std::vector<uint8_t>& px, int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  // Copied row by row because a surface's pitch may be larger than its width in bytes.
  for (int y = 0; y < h; ++y)
    std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, px.data() + size_t(y) * size_t(w) * 4, size_t(w) * 4);
  return s;
}

// Draws the placeholder's label, centred, in its accent colour.
void StampLabel(SDL_Surface* target, const SpritePlaceholder& look, TextRenderer* text) {
  // Below 40 pixels on the short side no label is drawn; at 40 the font size is 18.
  if (look.label.empty() || !text || !text->hasFont() || std::min(target->w, target->h) < 40) return;
  SDL_Surface* label = text->RenderSurface(look.label, std::min(target->w, target->h) * 45 / 100, true);
  if (!label) return;
  SDL_SetSurfaceColorMod(label, Uint8(look.accent.r * 255), Uint8(look.accent.g * 255), Uint8(look.accent.b * 255));
  SDL_SetSurfaceBlendMode(label, SDL_BLENDMODE_BLEND);
  SDL_Rect dst{(target->w - label->w) / 2, (target->h - label->h) / 2, label->w, label->h};
  SDL_BlitSurface(label, nullptr, target, &dst);
  SDL_FreeSurface(label);
}

// Same pixels with every colour replaced: grey by luminance, or white.
SDL_Surface* Variant(SDL_Surface* src, bool white) {
  SDL_Surface* s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
  if (!s) return nullptr;
  for (int y = 0; y < s->h; ++y) {
    auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      uint8_t* p = row + x * 4;
      // Alpha is left alone, so the shape survives. Pure red gives 76.2, stored as 76.
      const uint8_t l = white ? 255 : uint8_t(std::min(255.0f, 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]));
      p[0] = p[1] = p[2] = l;
    }
  }
  return s;
}

// The centre of a 9-slice sprite, if every pixel of it is the same.
bool FlatCentre(const SDL_Surface* s, const Sprite& sprite, FlatRegion& out) {
  const Vector4 b = sprite.border;
  if (b == Vector4{} || sprite.size.x <= 0 || sprite.size.y <= 0) return false;
  const float u0 = b.x / sprite.size.x, u1 = 1 - b.z / sprite.size.x;
  const float v0 = b.w / sprite.size.y, v1 = 1 - b.y / sprite.size.y;  // rows run top-down
  // Edges round inwards to keep border pixels out. A border of 10 on a sprite 100 wide, in a
  // texture 64 wide, gives 6.4 and 57.6, so columns 7 to 56 are compared.
  const int x0 = int(std::ceil(u0 * float(s->w))), x1 = int(std::floor(u1 * float(s->w)));
  const int y0 = int(std::ceil(v0 * float(s->h))), y1 = int(std::floor(v1 * float(s->h)));
  if (x1 - x0 < 1 || y1 - y0 < 1) return false;
  const auto* first = static_cast<const uint8_t*>(s->pixels) + y0 * s->pitch + x0 * 4;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (std::memcmp(static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4, first, 4) != 0) return false;
  out.uv = {float(x0) / float(s->w), float(y0) / float(s->h), float(x1 - x0) / float(s->w), float(y1 - y0) / float(s->h)};
  out.colour = {first[0] / 255.0f, first[1] / 255.0f, first[2] / 255.0f, first[3] / 255.0f};
  return true;
}

}  // namespace

FlatRegion SpriteTextures::Flat(Variant v) const {
  FlatRegion f = flat_;
  const Color c = flat_.colour;
  if (v == Variant::Grey) {
    // Same luminance as the grey copy's pixels.
    const float l = std::min(255.0f, 0.299f * c.r * 255 + 0.587f * c.g * 255 + 0.114f * c.b * 255);
    // Cut down to a whole byte as Variant does, so a filled centre matches the slices drawn from
    // the grey texture around it.
    const float g = float(uint8_t(l)) / 255.0f;
    f.colour = {g, g, g, c.a};
  } else if (v == Variant::Silhouette) {
    f.colour = {1, 1, 1, c.a};
  }
  return f;
}

TextureCache::~TextureCache() {
  for (auto& [k, e] : entries_) Free(e.textures);
  if (hasWhite_) Free(white_);
}

SDL_Texture* SpriteTextures::Grey() const {
  if (!sprite_) return base;  // white stays white either way
  // The flag is set before the attempt, so a failure leaves null and is not retried on each draw.
  // The sprite is read again here and must still be alive.
  if (!greyMade_ && cache_) {
    greyMade_ = true;
    grey_ = cache_->MakeVariant(*this, false);
  }
  return grey_;
}

SDL_Texture* SpriteTextures::Silhouette() const {
  if (!sprite_) return base;
  if (!silhouetteMade_ && cache_) {
    silhouetteMade_ = true;
    silhouette_ = cache_->MakeVariant(*this, true);
  }
  return silhouette_;
}

ScaledCopies* SpriteTextures::copies() const { return cache_ ? cache_->copies_ : nullptr; }

// Resetting the struct makes a second call harmless. For the white texture, Grey and Silhouette
// return base without storing it, so it is destroyed once.
void TextureCache::Free(SpriteTextures& t) {
  for (SDL_Texture* tex : {t.base, t.grey_, t.silhouette_})
    if (tex) {
      if (copies_) copies_->Forget(tex);
      SDL_DestroyTexture(tex);
    }
  t = {};
}

// A texture of the pixels in the format the target blends from directly.
SDL_Texture* TextureCache::Upload(SDL_Surface* pixels) {
  SDL_Surface* native = copies_ && pixels->format->format != copies_->nativeFormat()
                            ? SDL_ConvertSurfaceFormat(pixels, copies_->nativeFormat(), 0)
                            : nullptr;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, native ? native : pixels);
  if (native) SDL_FreeSurface(native);
  if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  return tex;
}

// The caller frees the result, which is RGBA32 on both paths as the byte-wise code here expects.
// Placeholder sides are clamped to 8..256, so 1000 by 4 becomes 256 by 8.
SDL_Surface* TextureCache::LoadPixels(const Sprite& sprite, TextRenderer* text) {
  if (sprite.hasFile()) {
    if (SDL_Surface* loaded = IMG_Load(sprite.filePath.c_str())) {
      SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
      if (rgba) return rgba;
    }
    Debug::LogWarning("Sprite " + sprite.name + ": cannot read " + sprite.filePath + " (" + IMG_GetError() +
                      "), drawing a placeholder");
  }
  const int w = std::clamp(int(sprite.size.x), 8, 256), h = std::clamp(int(sprite.size.y), 8, 256);
  SDL_Surface* s = FromRgba(PlaceholderArt::Rasterise(sprite.placeholder, w, h), w, h);
  if (s) StampLabel(s, sprite.placeholder, text);
  return s;
}

// Takes ownership of the surface and frees it, after FlatCentre has read its pixels. A null
// surface gives an entry without a base texture.
SpriteTextures TextureCache::Make(SDL_Surface* rgba, const Sprite* sprite) {
  SpriteTextures t;
  t.cache_ = this;
  t.sprite_ = sprite;
  if (!rgba) return t;
  t.width = rgba->w;
  t.height = rgba->h;
  t.base = Upload(rgba);
  if (!sprite) {
    t.hasFlat_ = true;
    t.flat_ = {{0, 0, 1, 1}, {1, 1, 1, 1}};
  } else {
    t.hasFlat_ = FlatCentre(rgba, *sprite, t.flat_);
  }
  SDL_FreeSurface(rgba);
  return t;
}

// The pixels are read again rather than kept: a copy of every picture in memory would cost more
// than the few sprites that ever turn grey or flash.
SDL_Texture* TextureCache::MakeVariant(const SpriteTextures& t, bool white) {
  SDL_Surface* rgba = LoadPixels(*t.sprite_, text_);
  if (!rgba) return nullptr;
  SDL_Surface* v = Variant(rgba, white);
  SDL_FreeSurface(rgba);
  if (!v) return nullptr;
  SDL_Texture* tex = Upload(v);
  SDL_FreeSurface(v);
  return tex;
}

const SpriteTextures& TextureCache::Get(const std::shared_ptr<Sprite>& sprite) {
  if (!sprite) {
    if (!hasWhite_) {
      const std::vector<uint8_t> px(4 * 4 * 4, 255);
      white_ = Make(FromRgba(px, 4, 4), nullptr);
      hasWhite_ = true;
    }
    return white_;
  }
  // The key is a bare address, which a new sprite can reuse after the old one dies. The weak owner
  // tells them apart: if it no longer locks to this sprite, the old textures are freed and the
  // entry is refilled.
  auto it = entries_.find(sprite.get());
  if (it != entries_.end() && it->second.owner.lock() == sprite) return it->second.textures;
  if (it != entries_.end()) Free(it->second.textures);
  Entry& e = entries_[sprite.get()];
  e.owner = sprite;
  e.textures = Make(LoadPixels(*sprite, text_), sprite.get());
  return e.textures;
}

}  // namespace engine
