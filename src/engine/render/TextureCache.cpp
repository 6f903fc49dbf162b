#include "engine/render/TextureCache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/TextRenderer.h"

namespace engine {
namespace {

SDL_Surface* FromRgba(const std::vector<uint8_t>& px, int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  for (int y = 0; y < h; ++y)
    std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, px.data() + size_t(y) * size_t(w) * 4, size_t(w) * 4);
  return s;
}

// Draws the placeholder's label, centred, in its accent colour.
void StampLabel(SDL_Surface* target, const SpritePlaceholder& look, TextRenderer* text) {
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
      const uint8_t l = white ? 255 : uint8_t(std::min(255.0f, 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]));
      p[0] = p[1] = p[2] = l;
    }
  }
  return s;
}

}  // namespace

TextureCache::~TextureCache() {
  for (auto& [k, e] : entries_) Free(e.textures);
  if (hasWhite_) Free(white_);
}

SDL_Texture* SpriteTextures::Grey() const {
  if (!sprite_) return base;  // white stays white either way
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

void TextureCache::Free(SpriteTextures& t) {
  for (SDL_Texture* tex : {t.base, t.grey_, t.silhouette_})
    if (tex) SDL_DestroyTexture(tex);
  t = {};
}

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

SpriteTextures TextureCache::Make(SDL_Surface* rgba, const Sprite* sprite) {
  SpriteTextures t;
  t.cache_ = this;
  t.sprite_ = sprite;
  if (!rgba) return t;
  t.width = rgba->w;
  t.height = rgba->h;
  t.base = SDL_CreateTextureFromSurface(renderer_, rgba);
  SDL_FreeSurface(rgba);
  if (t.base) SDL_SetTextureBlendMode(t.base, SDL_BLENDMODE_BLEND);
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
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, v);
  SDL_FreeSurface(v);
  if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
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
  auto it = entries_.find(sprite.get());
  if (it != entries_.end() && it->second.owner.lock() == sprite) return it->second.textures;
  if (it != entries_.end()) Free(it->second.textures);
  Entry& e = entries_[sprite.get()];
  e.owner = sprite;
  e.textures = Make(LoadPixels(*sprite, text_), sprite.get());
  return e.textures;
}

}  // namespace engine
