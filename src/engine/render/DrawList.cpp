/*
 * Records a frame's draw calls as plain commands, replays them through SDL, and compares two
 * recordings to find what must be redrawn. Each command stores its full state and the pixel area
 * it may touch, cut to the clip in force when it was recorded. Triangle vertices sit in one shared
 * array that commands index by offset. Changes pairs equal commands of two lists and marks the
 * tiles reached by the rest; each rect it returns can serve as the region for Replay.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Floats are compared exactly, so a vertex with a NaN coordinate is unequal even to itself and
// counts as changed.
bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y && a.color.r == b.color.r &&
         a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a &&
         a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

constexpr int kTile = 32;            // pixels per side of the tiles changes are merged into
// Bounds the cost of a mismatch to two comparisons per step, 32 in all.
constexpr int kLookAhead = 16;       // calls skipped looking for the next equal pair
constexpr float kWholeShare = 0.6f;  // changed share of the tiles above which all is drawn

}  // namespace

// Also drops the current clip, so a new recording starts unclipped.
void DrawList::Clear() {
  commands_.clear();
  vertices_.clear();
  clipped_ = false;
}

void DrawList::SetClip(const SDL_Rect* clip) {
  clipped_ = clip != nullptr;
  // The rect is copied, so the caller's need not outlive the call.
  if (clip) clip_ = *clip;
}

DrawList::Command& DrawList::Add(Kind kind, SDL_BlendMode mode) {
  Command& c = commands_.emplace_back();
  // Fields a kind does not use must stay zero, because Same compares them for every kind. The
  // returned reference holds only until the next Add, which may move the array.
  c = {};
  c.kind = kind;
  c.mode = uint8_t(mode);
  c.clipped = clipped_;
  if (clipped_) {
    c.cx = clip_.x;
    c.cy = clip_.y;
    c.cw = clip_.w;
    c.ch = clip_.h;
  }
  return c;
}

// A pixel of margin on every side: the renderer rounds positions and sizes apart.
void DrawList::Bound(Command& c, float x0, float y0, float x1, float y1) const {
  // An edge from 10.3 to 20.3 becomes [9, 22). A non-finite edge is pushed out to 100000000 on its
  // side, so the reach grows rather than shrinks.
  auto lo = [](float v) { return std::isfinite(v) ? int(std::max(-1e8f, std::floor(v))) - 1 : -100000000; };
  auto hi = [](float v) { return std::isfinite(v) ? int(std::min(1e8f, std::ceil(v))) + 1 : 100000000; };
  c.fx0 = lo(x0);
  c.fy0 = lo(y0);
  c.fx1 = hi(x1);
  c.fy1 = hi(y1);
  // A call wholly outside its clip ends up with fx1 <= fx0 or fy1 <= fy0; Changes marks nothing
  // for it.
  if (c.clipped) {
    c.fx0 = std::max(c.fx0, c.cx);
    c.fy0 = std::max(c.fy0, c.cy);
    c.fx1 = std::min(c.fx1, c.cx + c.cw);
    c.fy1 = std::min(c.fy1, c.cy + c.ch);
  }
}

DrawList::Command& DrawList::AddRect(Kind kind, SDL_BlendMode mode, SDL_Color colour, const SDL_FRect& rect) {
  Command& c = Add(kind, mode);
  c.r = colour.r;
  c.g = colour.g;
  c.b = colour.b;
  c.a = colour.a;
  c.x = rect.x;
  c.y = rect.y;
  c.w = rect.w;
  c.h = rect.h;
  Bound(c, rect.x, rect.y, rect.x + rect.w, rect.y + rect.h);
  return c;
}

void DrawList::Fill(const SDL_FRect& rect, SDL_Color colour, SDL_BlendMode mode) {
  AddRect(Kind::Fill, mode, colour, rect);
}

void DrawList::Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color mod,
                    SDL_BlendMode mode, SDL_RendererFlip flip) {
  Command& c = AddRect(Kind::Copy, mode, mod, dst);
  c.flip = uint8_t(flip);
  c.texture = texture;
  c.sx = src.x;
  c.sy = src.y;
  c.sw = src.w;
  c.sh = src.h;
}

void DrawList::Triangles(SDL_Texture* texture, const SDL_Vertex* v, int count, SDL_BlendMode mode) {
  if (count <= 0) return;
  Command& c = Add(Kind::Triangles, mode);
  c.texture = texture;
  // An offset is stored, not a pointer, since the vertex array may move as it grows.
  c.first = uint32_t(vertices_.size());
  c.count = uint32_t(count);
  vertices_.insert(vertices_.end(), v, v + count);
  float x0 = v[0].position.x, y0 = v[0].position.y, x1 = x0, y1 = y0;
  for (int i = 1; i < count; ++i) {
    x0 = std::min(x0, v[i].position.x);
    y0 = std::min(y0, v[i].position.y);
    x1 = std::max(x1, v[i].position.x);
    y1 = std::max(y1, v[i].position.y);
  }
  Bound(c, x0, y0, x1, y1);
}

// Commands run in recorded order, as later ones draw over earlier ones. The renderer keeps the
// clip and colours of the last command afterwards.
void DrawList::Replay(SDL_Renderer* r, const SDL_Rect* region) const {
  for (const Command& c : commands_) {
    SDL_Rect clip{c.cx, c.cy, c.cw, c.ch};
    if (region) {
      const SDL_Rect reach{c.fx0, c.fy0, c.fx1 - c.fx0, c.fy1 - c.fy0};
      if (!SDL_HasIntersection(&reach, region)) continue;
      if (!c.clipped)
        clip = *region;
      else if (!SDL_IntersectRect(&clip, region, &clip))
        continue;
    }
    // With a region every command is clipped, to the region or to its overlap with the command's
    // own clip. Passing null lifts a clip left by an earlier command.
    SDL_RenderSetClipRect(r, region || c.clipped ? &clip : nullptr);
    const SDL_BlendMode mode = SDL_BlendMode(c.mode);
    switch (c.kind) {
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
          // Modulation belongs to the texture and outlasts a call, so a tint set by an earlier
          // Copy is reset here.
          SDL_SetTextureBlendMode(c.texture, mode);
          SDL_SetTextureColorMod(c.texture, 255, 255, 255);
          SDL_SetTextureAlphaMod(c.texture, 255);
        }
        // With no index array, SDL takes the vertices three at a time.
        SDL_RenderGeometry(r, c.texture, &vertices_[c.first], int(c.count), nullptr, 0);
        break;
    }
  }
}

// `a` belongs to this list and `b` to `other`, which matters for finding their vertices. The
// offset `first` is left out because equal triangles may sit at different places, and the reach
// because it follows from the fields compared.
bool DrawList::Same(const Command& a, const DrawList& other, const Command& b) const {
  if (a.kind != b.kind || a.mode != b.mode || a.flip != b.flip || a.clipped != b.clipped || a.r != b.r ||
      a.g != b.g || a.b != b.b || a.a != b.a || a.texture != b.texture || a.x != b.x || a.y != b.y ||
      a.w != b.w || a.h != b.h || a.sx != b.sx || a.sy != b.sy || a.sw != b.sw || a.sh != b.sh ||
      a.count != b.count)
    return false;
  if (a.clipped && (a.cx != b.cx || a.cy != b.cy || a.cw != b.cw || a.ch != b.ch)) return false;
  if (a.kind != Kind::Triangles) return true;
  // The counts already match, so the second range is long enough.
  return std::equal(vertices_.begin() + a.first, vertices_.begin() + a.first + a.count,
                    other.vertices_.begin() + b.first, SameVertex);
}

bool DrawList::operator==(const DrawList& other) const {
  if (commands_.size() != other.commands_.size()) return false;
  for (size_t i = 0; i < commands_.size(); ++i)
    if (!Same(commands_[i], other, other.commands_[i])) return false;
  return true;
}

// Pairs equal calls in order (a call that moved past others is a change in both places), so a
// pixel outside every unpaired call's reach is drawn by the same calls in the same order in
// both frames.
std::vector<SDL_Rect> DrawList::Changes(const DrawList& before, const DrawList& after, const SDL_Rect& bounds) {
  // Rounds up: 100 pixels need 4 columns, the last only 4 pixels wide. At least one tile keeps the
  // grid from being empty.
  const int cols = std::max(1, (bounds.w + kTile - 1) / kTile), rows = std::max(1, (bounds.h + kTile - 1) / kTile);
  std::vector<uint8_t> dirty(size_t(cols) * size_t(rows), 0);
  auto mark = [&](const Command& c) {
    const int x0 = std::max(c.fx0, bounds.x) - bounds.x, y0 = std::max(c.fy0, bounds.y) - bounds.y;
    const int x1 = std::min(c.fx1, bounds.x + bounds.w) - bounds.x, y1 = std::min(c.fy1, bounds.y + bounds.h) - bounds.y;
    if (x1 <= x0 || y1 <= y0) return;
    // The ends are exclusive, hence the - 1: a reach of [30, 32) stays in tile 0, while [30, 33)
    // also marks tile 1.
    for (int ty = y0 / kTile; ty <= (y1 - 1) / kTile; ++ty)
      for (int tx = x0 / kTile; tx <= (x1 - 1) / kTile; ++tx) dirty[size_t(ty) * size_t(cols) + size_t(tx)] = 1;
  };
  const auto& a = before.commands_;
  const auto& b = after.commands_;
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (before.Same(a[i], after, b[j])) {
      ++i;
      ++j;
      continue;
    }
    // Looks for the nearest way to line the lists up again. With A B C before and A X B C after, B
    // meets X, the next call in `b` equals B, so skipB is 1: only X is marked, and B and C pair
    // up.
    size_t skipA = 0, skipB = 0;
    for (size_t k = 1; k <= size_t(kLookAhead) && !skipA && !skipB; ++k) {
      if (j + k < b.size() && before.Same(a[i], after, b[j + k])) skipB = k;
      else if (i + k < a.size() && before.Same(a[i + k], after, b[j])) skipA = k;
    }
    // No match nearby: both calls are marked and passed, which also guarantees progress. A sprite
    // that moved thus dirties its old and its new place.
    if (!skipA && !skipB) skipA = skipB = 1;
    for (size_t k = 0; k < skipA; ++k) mark(a[i + k]);
    for (size_t k = 0; k < skipB; ++k) mark(b[j + k]);
    i += skipA;
    j += skipB;
  }
  for (; i < a.size(); ++i) mark(a[i]);
  for (; j < b.size(); ++j) mark(b[j]);

  const size_t changed = size_t(std::count(dirty.begin(), dirty.end(), uint8_t(1)));
  if (changed == 0) return {};
  // Of 100 tiles, 61 changed ones return the whole bounds, while 60 still give separate rects.
  if (float(changed) > kWholeShare * float(dirty.size())) return {bounds};
  // Runs of changed tiles per row, a run joined to the rect above it when it spans the same tiles.
  std::vector<SDL_Rect> out;
  // Holds indices, not pointers, because `out` may move as it grows.
  std::vector<size_t> open;  // rects ending on the row above
  for (int ty = 0; ty < rows; ++ty) {
    std::vector<size_t> next;
    for (int tx = 0; tx < cols;) {
      if (!dirty[size_t(ty) * size_t(cols) + size_t(tx)]) {
        ++tx;
        continue;
      }
      int end = tx;
      while (end < cols && dirty[size_t(ty) * size_t(cols) + size_t(end)]) ++end;
      const int x = bounds.x + tx * kTile, w = std::min(bounds.x + end * kTile, bounds.x + bounds.w) - x;
      const int y = bounds.y + ty * kTile, h = std::min(kTile, bounds.y + bounds.h - y);
      // Tiles 2 and 3 changed in two full rows give one 64 by 64 rect at x offset 64. A run of
      // another width starts a new rect.
      auto above = std::find_if(open.begin(), open.end(), [&](size_t k) { return out[k].x == x && out[k].w == w; });
      if (above != open.end()) {
        out[*above].h += h;
        next.push_back(*above);
      } else {
        out.push_back({x, y, w, h});
        next.push_back(out.size() - 1);
      }
      tx = end;
    }
    // A rect not extended on this row drops out here, so it cannot be joined across a gap.
    open.swap(next);
  }
  return out;
}

}  // namespace engine
