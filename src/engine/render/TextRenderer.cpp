/*
 * Finds a font on the system, renders runs of label text to white textures and places them in the
 * label's rect. Draw takes lines and runs from the UI layout, Texture finds each run in a cache or
 * renders it through RenderSurface and Font, and DrawRun sends it out as a blit or two triangles.
 * The constructor hands the layout a measuring function built on the same fonts, which the
 * destructor takes back. An empty regularPath_ marks the renderer as unable to draw. EndFrame
 * advances the counter by which cached textures age.
 */
#include "engine/render/TextRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/RectTransform.h"
#include "engine/log/Debug.h"
#include "engine/render/DrawList.h"
#include "engine/render/ScaledCopies.h"
#include "engine/render/ViewMapping.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

// The first file of the given names under the system font folders.
std::string FindFont(std::initializer_list<const char*> names) {
  namespace fs = std::filesystem;
  // Folders outrank names: the first root is searched for every name before the second is looked
  // at. Within a root, earlier names win.
  for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
    std::error_code ec;
    if (!fs::is_directory(root, ec)) continue;
    for (const char* name : names)
      for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
           it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) break;
        if (it->path().filename() == name) return it->path().string();
      }
  }
  return {};
}

constexpr int kMeasureSize = 64;  // pixel size of the font the layout measures with

// Corners: bottom left, top left, top right, bottom right, in output pixels. An upright run is
// a blit, which the software renderer draws several times faster than textured triangles; at
// about its own size (it was rendered for this size) it is copied pixel for pixel.
void DrawRun(DrawList& out, ScaledCopies* copies, SDL_Texture* tex, int w, int h, const SDL_FPoint (&p)[4],
             SDL_Color c) {
  auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
  const bool upright = same(p[0].x, p[1].x) && same(p[2].x, p[3].x) && same(p[1].y, p[2].y) &&
                       same(p[0].y, p[3].y) && p[2].x > p[0].x && p[0].y > p[1].y;
  if (!upright) {
    const SDL_FPoint uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    SDL_Vertex v[6];
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) v[i] = {p[order[i]], c, uv[order[i]]};
    out.Triangles(tex, v, 6, SDL_BLENDMODE_BLEND);
    return;
  }
  const float x0 = std::round(p[1].x), y0 = std::round(p[1].y);
  int dw = int(std::round(p[2].x)) - int(x0), dh = int(std::round(p[0].y)) - int(y0);
  // A texture 101 pixels wide on a quad rounded to 100 is drawn 101 wide, since rescaling by a
  // single pixel would only blur the glyphs.
  if (std::abs(dw - w) <= 1 && std::abs(dh - h) <= 1) {
    dw = w;
    dh = h;
  }
  if (dw <= 0 || dh <= 0) return;
  const SDL_Rect src{0, 0, w, h};
  const SDL_FRect dst{x0, y0, float(dw), float(dh)};
  if (SDL_Texture* copy = copies ? copies->Get(tex, src, dw, dh, SDL_FLIP_NONE) : nullptr)
    out.Copy(copy, {0, 0, dw, dh}, dst, c, SDL_BLENDMODE_BLEND);
  else
    out.Copy(tex, src, dst, c, SDL_BLENDMODE_BLEND);
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, ScaledCopies* copies) : renderer_(renderer), copies_(copies) {
  regularPath_ = FindFont({"NotoSansCJK-Regular.ttc", "NotoSansCJKjp-Regular.otf", "NotoSansCJK-Regular.otf"});
  boldPath_ = FindFont({"NotoSansCJK-Bold.ttc", "NotoSansCJKjp-Bold.otf", "NotoSansCJK-Bold.otf"});
  if (regularPath_.empty()) {
    regularPath_ = FindFont({"DejaVuSans.ttf"});
    boldPath_ = FindFont({"DejaVuSans-Bold.ttf"});
    if (!regularPath_.empty()) Debug::LogWarning("Text: Noto Sans CJK not found, Korean and Japanese will not show");
  }
  if (regularPath_.empty()) {
    Debug::LogWarning("Text: no font found under /usr/share/fonts; labels are not drawn");
    return;
  }
  ttfStarted_ = TTF_Init() == 0;  // counted: every start is matched by one TTF_Quit
  if (!ttfStarted_) {
    Debug::LogError(std::string("Text: cannot start the font library: ") + TTF_GetError());
    regularPath_.clear();
    return;
  }
  // A file that was found may still fail to open. Clearing the path then makes hasFont false, and
  // no measuring function is installed.
  TTF_Font* measure = Font(kMeasureSize, false);
  if (!measure) {
    regularPath_.clear();
    return;
  }
  // Widths are taken at 64 pixels and scaled linearly: a string 128 pixels wide there measures 64
  // at size 32. The function captures this object, so it must be withdrawn before the object dies.
  TextLayout::SetMeasure(
      [this](std::string_view s, float size, bool bold) {
        TTF_Font* f = Font(kMeasureSize, bold);
        int w = 0, h = 0;
        if (!f || s.empty() || TTF_SizeUTF8(f, std::string(s).c_str(), &w, &h) != 0) return 0.0f;
        return float(w) * size / float(kMeasureSize);
      },
      float(TTF_FontLineSkip(measure)) / float(kMeasureSize));
}

TextRenderer::~TextRenderer() {
  // The measuring function goes first because it calls Font on this object. Textures leave the
  // scaled copies while their handles are still valid, and faces are closed before TTF_Quit.
  TextLayout::ResetMeasure();
  for (auto& [k, c] : textures_) {
    if (copies_) copies_->Forget(c.texture);
    SDL_DestroyTexture(c.texture);
  }
  for (Face* faces : {measure_, draw_})
    for (int i = 0; i < 2; ++i)
      if (faces[i].font) TTF_CloseFont(faces[i].font);
  if (ttfStarted_) TTF_Quit();
}

// The face is shared, so the returned pointer keeps its size only until a later call for the same
// weight resizes it. Size 64 has a face of its own, so drawing at other sizes does not disturb
// measuring. Sizes are clamped to 4..400, and a face that failed to open stays null.
TTF_Font* TextRenderer::Font(int px, bool bold) {
  px = std::clamp(px, 4, 400);
  Face& face = (px == kMeasureSize ? measure_ : draw_)[bold ? 1 : 0];
  if (!face.tried) {
    face.tried = true;  // a font that cannot be opened is reported once
    const std::string& path = bold && !boldPath_.empty() ? boldPath_ : regularPath_;
    face.font = TTF_OpenFontIndex(path.c_str(), px, 0);
    face.size = px;
    if (!face.font) {
      Debug::LogError("Text: cannot open " + path + ": " + TTF_GetError());
    } else if (bold && boldPath_.empty()) {
      TTF_SetFontStyle(face.font, TTF_STYLE_BOLD);
    }
  }
  if (face.font && face.size != px) {
    if (TTF_SetFontSize(face.font, px) != 0) return nullptr;
    face.size = px;
  }
  return face.font;
}

bool TextRenderer::Covers(const std::string& utf8) {
  TTF_Font* f = hasFont() ? Font(kMeasureSize, false) : nullptr;
  if (!f) return false;
  for (size_t i = 0; i < utf8.size();) {
    // The lead byte gives the length, and its low bits start the code point. For ED 95 9C the
    // length is 3, the mask keeps D, and two steps of six bits give D55C.
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    const int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
    Uint32 cp = len == 1 ? c : c & (0x7F >> len);
    for (int k = 1; k < len && i + size_t(k) < utf8.size(); ++k) cp = (cp << 6) | (Uint32(utf8[i + size_t(k)]) & 0x3F);
    i += size_t(len);
    if (cp > ' ' && !TTF_GlyphIsProvided32(f, cp)) return false;
  }
  return true;
}

SDL_Surface* TextRenderer::RenderSurface(const std::string& text, int px, bool bold) {
  if (!hasFont() || text.empty()) return nullptr;
  TTF_Font* f = Font(px, bold);
  return f ? TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
}

SDL_Texture* TextRenderer::Texture(const std::string& text, int px, bool bold, int& w, int& h) {
  // Colour is not in the key: the text is rendered white and tinted when drawn, so labels
  // differing only in colour share a texture.
  auto key = std::make_tuple(px, bold, text);
  if (auto it = textures_.find(key); it != textures_.end()) {
    it->second.lastUsed = frame_;
    w = it->second.w;
    h = it->second.h;
    return it->second.texture;
  }
  SDL_Surface* s = RenderSurface(text, px, bold);
  if (!s) return nullptr;
  SDL_Surface* native = copies_ && s->format->format != copies_->nativeFormat()
                            ? SDL_ConvertSurfaceFormat(s, copies_->nativeFormat(), 0)
                            : nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, native ? native : s);
  w = s->w;
  h = s->h;
  SDL_FreeSurface(s);
  if (native) SDL_FreeSurface(native);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  textures_[key] = {t, w, h, frame_};
  return t;
}

void TextRenderer::EndFrame() {
  ++frame_;
  // Every sixtieth frame frees what has gone unused for more than 120 frames. A run last drawn at
  // frame 10 is 110 old at frame 120 and stays, then goes at 180.
  if (frame_ % 60 != 0) return;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frame_ - it->second.lastUsed > 120) {
      if (copies_) copies_->Forget(it->second.texture);
      SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextRenderer::Draw(const Text& label, const ViewMapping& view, DrawList& out) {
  if (!hasFont()) {
    if (!warned_ && !label.text.empty()) Debug::LogWarning("Text: no font, label '" + label.name() + "' not drawn");
    warned_ = true;
    return;
  }
  auto* rt = label.rectTransform();
  if (!rt || label.text.empty()) return;
  const Color tint = label.DrawColor();
  // The layout is given the label's own colour, so its alpha is divided out here to avoid counting
  // it twice. With label alpha 0.5 and draw alpha 0.25 the factor is 0.5, and a run of alpha 0.5
  // ends at 0.25.
  const Color modulate{label.canvasTint.r, label.canvasTint.g, label.canvasTint.b,
                       label.color.a > 0 ? tint.a / label.color.a : 0};
  if (tint.a <= 0.002f && label.color.a > 0) return;
  const TextLayoutResult lay = TextLayout::LayoutLabel(label, label.color);
  const Rect r = rt->rect();
  // Pixels per canvas unit at this label (its world scale on the camera's view).
  const Vector3 o = rt->TransformPoint({0, 0, 0}), ux = rt->TransformPoint({1, 0, 0});
  const float unitPx = Vector3::Distance(o, ux) * view.pixelsPerUnit();
  if (unitPx <= 0) return;
  // Alignment counts along rows of three: 5 is column 2 (right), row 1 (middle). With y running
  // up, a layout 40 high in a rect from 0 to 100 starts at 100, 70 or 40 for top, middle or
  // bottom.
  const int anchor = static_cast<int>(label.alignment);
  const int col = anchor % 3, row = anchor / 3;
  float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + lay.height * 0.5f : r.yMin() + lay.height;
  for (const auto& line : lay.lines) {
    if (label.verticalOverflow == VerticalWrapMode::Truncate && top - line.height < r.yMin() - 0.5f) break;
    float x = col == 0 ? r.xMin() : col == 1 ? r.center().x - line.width * 0.5f : r.xMax() - line.width;
    for (const auto& run : line.runs) {
      const int px = std::max(4, int(std::lround(run.size * unitPx)));
      int tw = 0, th = 0;
      SDL_Texture* tex = Texture(run.text, px, run.bold, tw, th);
      if (tex) {
        const float h = float(th) / unitPx;
        // Smaller runs are lowered so that mixed sizes sit near a common baseline: with line
        // heights of 30 and 20, the smaller run starts 8 units below the line's top.
        const float runTop = top - (TextLayout::LineHeight(line.maxSize) - TextLayout::LineHeight(run.size)) * 0.8f;
        // The layout's width wins over the texture's: it was measured at 64 pixels, and the next
        // run starts where that measure ends.
        const float w = run.width > 0 ? run.width : float(tw) / unitPx;
        const Vector3 corners[4] = {rt->TransformPoint({x, runTop - h, 0}), rt->TransformPoint({x, runTop, 0}),
                                    rt->TransformPoint({x + w, runTop, 0}), rt->TransformPoint({x + w, runTop - h, 0})};
        const Color c{run.color.r * modulate.r, run.color.g * modulate.g, run.color.b * modulate.b,
                      run.color.a * modulate.a};
        const SDL_Color sc{Uint8(std::clamp(c.r, 0.f, 1.f) * 255), Uint8(std::clamp(c.g, 0.f, 1.f) * 255),
                           Uint8(std::clamp(c.b, 0.f, 1.f) * 255), Uint8(std::clamp(c.a, 0.f, 1.f) * 255)};
        const SDL_FPoint px[4] = {view.ToPixel(corners[0]), view.ToPixel(corners[1]), view.ToPixel(corners[2]),
                                  view.ToPixel(corners[3])};
        DrawRun(out, copies_, tex, tw, th, px, sc);
      }
      x += run.width;
    }
    top -= line.height;
  }
}

}  // namespace engine
