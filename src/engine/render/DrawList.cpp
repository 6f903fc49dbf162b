#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {
namespace {

bool Same(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y && a.color.r == b.color.r &&
         a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a &&
         a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

}  // namespace

void DrawList::Clear() {
  commands_.clear();
  vertices_.clear();
}

void DrawList::SetClip(const SDL_Rect* clip) {
  Command c{};
  c.kind = clip ? Kind::Clip : Kind::NoClip;
  if (clip) {
    c.x = float(clip->x);
    c.y = float(clip->y);
    c.w = float(clip->w);
    c.h = float(clip->h);
  }
  commands_.push_back(c);
}

void DrawList::Fill(const SDL_FRect& rect, SDL_Color colour, SDL_BlendMode mode) {
  Command c{};
  c.kind = Kind::Fill;
  c.mode = uint8_t(mode);
  c.r = colour.r;
  c.g = colour.g;
  c.b = colour.b;
  c.a = colour.a;
  c.x = rect.x;
  c.y = rect.y;
  c.w = rect.w;
  c.h = rect.h;
  commands_.push_back(c);
}

void DrawList::Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color mod,
                    SDL_BlendMode mode, SDL_RendererFlip flip) {
  Command c{};
  c.kind = Kind::Copy;
  c.mode = uint8_t(mode);
  c.flip = uint8_t(flip);
  c.r = mod.r;
  c.g = mod.g;
  c.b = mod.b;
  c.a = mod.a;
  c.texture = texture;
  c.x = dst.x;
  c.y = dst.y;
  c.w = dst.w;
  c.h = dst.h;
  c.sx = src.x;
  c.sy = src.y;
  c.sw = src.w;
  c.sh = src.h;
  commands_.push_back(c);
}

void DrawList::Triangles(SDL_Texture* texture, const SDL_Vertex* v, int count, SDL_BlendMode mode) {
  if (count <= 0) return;
  Command c{};
  c.kind = Kind::Triangles;
  c.mode = uint8_t(mode);
  c.texture = texture;
  c.first = uint32_t(vertices_.size());
  c.count = uint32_t(count);
  vertices_.insert(vertices_.end(), v, v + count);
  commands_.push_back(c);
}

void DrawList::Replay(SDL_Renderer* r) const {
  for (const Command& c : commands_) {
    const SDL_BlendMode mode = SDL_BlendMode(c.mode);
    switch (c.kind) {
      case Kind::Clip: {
        const SDL_Rect clip{int(c.x), int(c.y), int(c.w), int(c.h)};
        SDL_RenderSetClipRect(r, &clip);
        break;
      }
      case Kind::NoClip: SDL_RenderSetClipRect(r, nullptr); break;
      case Kind::Fill: {
        const SDL_FRect rect{c.x, c.y, c.w, c.h};
        SDL_SetRenderDrawBlendMode(r, mode);
        SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(r, &rect);
        break;
      }
      case Kind::Copy: {
        const SDL_Rect src{c.sx, c.sy, c.sw, c.sh};
        const SDL_FRect dst{c.x, c.y, c.w, c.h};
        SDL_SetTextureBlendMode(c.texture, mode);
        SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(c.texture, c.a);
        SDL_RenderCopyExF(r, c.texture, &src, &dst, 0, nullptr, SDL_RendererFlip(c.flip));
        break;
      }
      case Kind::Triangles:
        if (c.texture) {
          SDL_SetTextureBlendMode(c.texture, mode);
          SDL_SetTextureColorMod(c.texture, 255, 255, 255);
          SDL_SetTextureAlphaMod(c.texture, 255);
        }
        SDL_RenderGeometry(r, c.texture, &vertices_[c.first], int(c.count), nullptr, 0);
        break;
    }
  }
}

bool DrawList::operator==(const DrawList& other) const {
  return commands_ == other.commands_ &&
         std::equal(vertices_.begin(), vertices_.end(), other.vertices_.begin(), other.vertices_.end(), Same);
}

}  // namespace engine

