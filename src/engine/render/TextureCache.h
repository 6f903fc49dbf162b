#pragma once
#include <SDL2/SDL.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/ui/Sprite.h"

namespace engine {

class ScaledCopies;
class TextRenderer;
class TextureCache;

// A rect of a texture (texture coordinates, top-down) whose pixels are all one colour.
struct FlatRegion {
  SDL_FRect uv{};
  Color colour{1, 1, 1, 1};
};

// A sprite's picture on the GPU, and for the sprite effects a grey copy and a white silhouette
// (hit flash, shine). The copies are made on first use: most sprites never need them, and three
// textures per sprite held a third of the window's memory.
struct SpriteTextures {
  SDL_Texture* base = nullptr;
  int width = 1, height = 1;

  SDL_Texture* Grey() const;
  SDL_Texture* Silhouette() const;
  // The drawn-size copies of these textures; null when there are none.
  ScaledCopies* copies() const;

  enum class Variant { Base, Grey, Silhouette };
  // Whether part of the picture is one flat colour: the whole of the plain white picture, or
  // the centre of a 9-slice panel. Drawn as filled rects where a quad lies inside it.
  bool hasFlat() const { return hasFlat_; }
  FlatRegion Flat(Variant v) const;

 private:
  friend class TextureCache;
  mutable SDL_Texture* grey_ = nullptr;
  mutable SDL_Texture* silhouette_ = nullptr;
  mutable bool greyMade_ = false, silhouetteMade_ = false;
  bool hasFlat_ = false;
  FlatRegion flat_;
  TextureCache* cache_ = nullptr;
  const Sprite* sprite_ = nullptr;  // null: the plain white picture
};

// Textures per sprite, made on first draw: from the sprite's PNG, else from its placeholder.
// Entries of sprites that were freed are remade if the address comes back.
class TextureCache {
 public:
  // `copies` (may be null) outlives the cache; textures are made in its native format.
  TextureCache(SDL_Renderer* renderer, TextRenderer* text, ScaledCopies* copies = nullptr)
      : renderer_(renderer), text_(text), copies_(copies) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Null sprite: a plain white picture.
  const SpriteTextures& Get(const std::shared_ptr<Sprite>& sprite);

  // RGBA pixels (row 0 at the top) of the sprite as it will be drawn.
  static SDL_Surface* LoadPixels(const Sprite& sprite, TextRenderer* text);

 private:
  friend struct SpriteTextures;
  SpriteTextures Make(SDL_Surface* rgba, const Sprite* sprite);
  SDL_Texture* MakeVariant(const SpriteTextures& t, bool white);
  SDL_Texture* Upload(SDL_Surface* pixels);
  void Free(SpriteTextures& t);

  SDL_Renderer* renderer_;
  TextRenderer* text_;
  ScaledCopies* copies_;
  struct Entry {
    std::weak_ptr<Sprite> owner;
    SpriteTextures textures;
  };
  std::map<const Sprite*, Entry> entries_;
  SpriteTextures white_;
  bool hasWhite_ = false;
};

}  // namespace engine
