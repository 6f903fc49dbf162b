#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

// The renderer calls of one frame, recorded, then replayed into the renderer. Textures are
// never changed once made, so two equal lists draw the same pixels: a frame whose list equals
// the one on screen need not be drawn again. Every command carries the whole state it draws
// with (clip, blend mode, colour), so replaying does not depend on what was set before.
class DrawList {
 public:
  // Whether the renderer is SDL's software renderer (the drawing code works around its limits).
  bool software = false;

  void Clear();
  bool empty() const { return commands_.empty(); }
  // Null: no clip.
  void SetClip(const SDL_Rect* clip);
  void Fill(const SDL_FRect& rect, SDL_Color colour, SDL_BlendMode mode);
  // The texture's `src` region into `dst`, its colour and alpha modulated by `mod`.
  void Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color mod, SDL_BlendMode mode,
            SDL_RendererFlip flip = SDL_FLIP_NONE);
  // Textured triangles (a null texture: plain colour), drawn with the texture unmodulated.
  void Triangles(SDL_Texture* texture, const SDL_Vertex* vertices, int count, SDL_BlendMode mode);

  void Replay(SDL_Renderer* renderer) const;
  bool operator==(const DrawList& other) const;

 private:
  enum class Kind : uint8_t { Clip, NoClip, Fill, Copy, Triangles };
  struct Command {
    Kind kind;
    uint8_t mode, flip;
    uint8_t r, g, b, a;
    SDL_Texture* texture;
    float x, y, w, h;       // fill and copy destination, clip
    int sx, sy, sw, sh;     // copy source
    uint32_t first, count;  // triangles' vertices
    bool operator==(const Command&) const = default;
  };
  std::vector<Command> commands_;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace engine
