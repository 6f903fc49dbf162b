#include "engine/render/ScaledCopies.h"

#include <climits>
#include <iterator>

namespace engine {
namespace {

// Frames a copy is kept without being drawn.
constexpr int kKeepFrames = 120;
// At most this much memory in copies; past it, regions are drawn from their originals.
constexpr size_t kBudgetBytes = size_t(16) << 20;

// The target's channel order with an alpha channel: blending from it into the target takes
// SDL's direct path instead of unpacking and repacking every pixel.
Uint32 WithAlpha(Uint32 target) {
  switch (target) {
    case SDL_PIXELFORMAT_BGR888:
    case SDL_PIXELFORMAT_ABGR8888: return SDL_PIXELFORMAT_ABGR8888;
    case SDL_PIXELFORMAT_RGBX8888:
    case SDL_PIXELFORMAT_RGBA8888: return SDL_PIXELFORMAT_RGBA8888;
    case SDL_PIXELFORMAT_BGRX8888:
    case SDL_PIXELFORMAT_BGRA8888: return SDL_PIXELFORMAT_BGRA8888;
    default: return SDL_PIXELFORMAT_ARGB8888;
  }
}

}  // namespace

ScaledCopies::ScaledCopies(SDL_Renderer* renderer, Uint32 targetFormat)
    : renderer_(renderer), native_(WithAlpha(targetFormat)) {
  SDL_RendererInfo info{};
  enabled_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
             SDL_RenderTargetSupported(renderer);
}

ScaledCopies::~ScaledCopies() {
  for (auto& [key, copy] : copies_) SDL_DestroyTexture(copy.texture);
}

SDL_Texture* ScaledCopies::Get(SDL_Texture* texture, const SDL_Rect& src, int w, int h, SDL_RendererFlip flip) {
  if (!enabled_ || !texture || w <= 0 || h <= 0 || (src.w == w && src.h == h && flip == SDL_FLIP_NONE))
    return nullptr;
  const Key key{texture, src.x, src.y, src.w, src.h, w, h, int(flip)};
  if (auto it = copies_.find(key); it != copies_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  auto [seen, first] = seen_.try_emplace(key, frame_);
  if (first || seen->second < frame_ - 1) {
    seen->second = frame_;
    return nullptr;
  }
  seen_.erase(seen);
  const size_t bytes = size_t(w) * size_t(h) * 4;
  if (bytes_ + bytes > kBudgetBytes) return nullptr;
  SDL_Texture* copy = Make(texture, src, w, h, flip);
  if (!copy) return nullptr;
  copies_[key] = {copy, bytes, frame_};
  bytes_ += bytes;
  return copy;
}

// Draws the region into a texture of its own through the renderer, so the copy holds exactly
// the pixels the renderer's own stretch would give; the target, clip and the source's blend
// state are put back.
SDL_Texture* ScaledCopies::Make(SDL_Texture* texture, const SDL_Rect& src, int w, int h, SDL_RendererFlip flip) {
  SDL_Texture* copy = SDL_CreateTexture(renderer_, native_, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!copy) return nullptr;
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureBlendMode(texture, &mode);
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(texture, &a);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  const SDL_Rect whole{0, 0, w, h};
  const bool drawn = SDL_SetRenderTarget(renderer_, copy) == 0 &&
                     SDL_RenderCopyEx(renderer_, texture, &src, &whole, 0, nullptr, flip) == 0;
  SDL_SetRenderTarget(renderer_, target);
  SDL_SetTextureBlendMode(texture, mode);
  SDL_SetTextureColorMod(texture, r, g, b);
  SDL_SetTextureAlphaMod(texture, a);
  if (!drawn) {
    SDL_DestroyTexture(copy);
    enabled_ = false;  // the renderer cannot do it; draw from the originals from now on
    return nullptr;
  }
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  return copy;
}

void ScaledCopies::Forget(SDL_Texture* texture) {
  ++forgotten_;
  const Key from{texture, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN};
  for (auto it = copies_.lower_bound(from); it != copies_.end() && std::get<0>(it->first) == texture;) {
    SDL_DestroyTexture(it->second.texture);
    bytes_ -= it->second.bytes;
    it = copies_.erase(it);
  }
  for (auto it = seen_.lower_bound(from); it != seen_.end() && std::get<0>(it->first) == texture;) it = seen_.erase(it);
}

void ScaledCopies::EndFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  for (auto it = copies_.begin(); it != copies_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      ++forgotten_;
      SDL_DestroyTexture(it->second.texture);
      bytes_ -= it->second.bytes;
      it = copies_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = seen_.begin(); it != seen_.end();) it = frame_ - it->second > 1 ? seen_.erase(it) : std::next(it);
}

}  // namespace engine
