#pragma once
#include <SDL2/SDL.h>

#include <cstddef>
#include <map>
#include <tuple>

namespace engine {

// Copies of texture regions at the size they are drawn, for SDL's software renderer. Blitting a
// region at another size makes that renderer allocate a surface, stretch the region into it
// and convert its pixels on every draw; a copy made once at the drawn size, in the pixel
// format the target blends from fastest, is blended directly. A copy is made only for a region
// asked for at the same size twice (in one frame or two frames in a row), so a sprite whose
// size is animated never fills the cache. Owned by the render system; main thread only.
class ScaledCopies {
 public:
  // `targetFormat`: the pixel format of what the renderer draws into.
  ScaledCopies(SDL_Renderer* renderer, Uint32 targetFormat);
  ~ScaledCopies();
  ScaledCopies(const ScaledCopies&) = delete;
  ScaledCopies& operator=(const ScaledCopies&) = delete;

  // Copies are made only on a software renderer that can draw into textures.
  bool enabled() const { return enabled_; }
  // The texture format the target blends from without converting each pixel: the target's
  // own channel order with alpha. Textures made for this renderer should use it.
  Uint32 nativeFormat() const { return native_; }
  // `src` of `texture` stretched to w x h pixels with `flip` applied, or null when there is no
  // copy (yet): then draw the original. The copy carries no blend mode or colour of its own.
  SDL_Texture* Get(SDL_Texture* texture, const SDL_Rect& src, int w, int h, SDL_RendererFlip flip);
  // Drops the copies of a texture; call it before the texture is destroyed, or a texture made
  // later at the same address would be drawn with the old one's copies.
  void Forget(SDL_Texture* texture);
  // Frees copies not drawn for a while; called once per frame.
  void EndFrame();
  size_t copyCount() const { return copies_.size(); }
  // Textures forgotten so far: every texture freed for this renderer is forgotten first, so
  // a change of this count means a texture address may since have been given to another.
  size_t freedTextures() const { return forgotten_; }

 private:
  using Key = std::tuple<SDL_Texture*, int, int, int, int, int, int, int>;
  struct Copy {
    SDL_Texture* texture;
    size_t bytes;
    int lastUsed;
  };
  SDL_Texture* Make(SDL_Texture* texture, const SDL_Rect& src, int w, int h, SDL_RendererFlip flip);

  SDL_Renderer* renderer_;
  bool enabled_ = false;
  Uint32 native_ = SDL_PIXELFORMAT_ARGB8888;
  std::map<Key, Copy> copies_;
  std::map<Key, int> seen_;  // regions asked for once, by the frame they were asked for in
  size_t bytes_ = 0;
  size_t forgotten_ = 0;
  int frame_ = 0;
};

}  // namespace engine
