#pragma once
#include <SDL2/SDL.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/ui/Sprite.h"

namespace engine {

class TextRenderer;

// A sprite's picture on the GPU in three variants for the sprite effects: as is, grey, and a
// white silhouette (hit flash, shine).
struct SpriteTextures {
  SDL_Texture* base = nullptr;
  SDL_Texture* grey = nullptr;
  SDL_Texture* silhouette = nullptr;
  int width = 1, height = 1;
};

// Textures per sprite, made on first draw: from the sprite's PNG, else from its placeholder.
// Entries of sprites that were freed are remade if the address comes back.
class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, TextRenderer* text) : renderer_(renderer), text_(text) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Null sprite: a plain white picture.
  const SpriteTextures& Get(const std::shared_ptr<Sprite>& sprite);

  // RGBA pixels (row 0 at the top) of the sprite as it will be drawn.
  static SDL_Surface* LoadPixels(const Sprite& sprite, TextRenderer* text);

 private:
  SpriteTextures Make(SDL_Surface* rgba);
  static void Free(SpriteTextures& t);

  SDL_Renderer* renderer_;
  TextRenderer* text_;
  struct Entry {
    std::weak_ptr<Sprite> owner;
    SpriteTextures textures;
  };
  std::map<const Sprite*, Entry> entries_;
  SpriteTextures white_;
  bool hasWhite_ = false;
};

}  // namespace engine
