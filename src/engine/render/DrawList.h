#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

// The renderer calls of one frame, recorded, then replayed into the renderer. Textures are
// never changed once made, so two equal lists draw the same pixels: a frame whose list equals
// the one on screen need not be drawn again, and one that differs in a few calls needs to be
// drawn again only where those calls draw (see Changes). Every call carries the whole state it
// draws with (clip, blend mode, colour), so replaying does not depend on what was set before.
class DrawList {
 public:
  // Whether the renderer is SDL's software renderer (the drawing code works around its limits).
  bool software = false;

  void Clear();
  bool empty() const { return commands_.empty(); }
  // The clip of the calls that follow; null: none.
  void SetClip(const SDL_Rect* clip);
  void Fill(const SDL_FRect& rect, SDL_Color colour, SDL_BlendMode mode);
  // The texture's `src` region into `dst`, its colour and alpha modulated by `mod`.
  void Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color mod, SDL_BlendMode mode,
            SDL_RendererFlip flip = SDL_FLIP_NONE);
  // Textured triangles (a null texture: plain colour), drawn with the texture unmodulated.
  void Triangles(SDL_Texture* texture, const SDL_Vertex* vertices, int count, SDL_BlendMode mode);

  // Replays the calls; with a region, only inside it (and only the calls that reach it).
  void Replay(SDL_Renderer* renderer, const SDL_Rect* region = nullptr) const;
  bool operator==(const DrawList& other) const;

  // Rects of `bounds` (output pixels) outside which `after` draws the same pixels as `before`:
  // the union of where the calls of either list draw that have no equal in the other, in the
  // same order. Merged into rects of whole tiles; all of `bounds` when most of it changed.
  static std::vector<SDL_Rect> Changes(const DrawList& before, const DrawList& after, const SDL_Rect& bounds);

 private:
  enum class Kind : uint8_t { Fill, Copy, Triangles };
  struct Command {
    Kind kind;
    uint8_t mode, flip;
    bool clipped;
    uint8_t r, g, b, a;
    SDL_Texture* texture;
    float x, y, w, h;        // fill and copy destination
    int sx, sy, sw, sh;      // copy source
    int cx, cy, cw, ch;      // clip
    int fx0, fy0, fx1, fy1;  // pixels it may touch: [fx0, fx1) x [fy0, fy1), inside the clip
    uint32_t first, count;   // triangles' vertices
  };
  Command& Add(Kind kind, SDL_BlendMode mode);
  // A fill or copy: its colour, destination and the pixels it may touch.
  Command& AddRect(Kind kind, SDL_BlendMode mode, SDL_Color colour, const SDL_FRect& rect);
  void Bound(Command& c, float x0, float y0, float x1, float y1) const;
  bool Same(const Command& a, const DrawList& other, const Command& b) const;

  std::vector<Command> commands_;
  std::vector<SDL_Vertex> vertices_;
  bool clipped_ = false;
  SDL_Rect clip_{0, 0, 0, 0};
};

}  // namespace engine
