#include "engine/render/SpriteDrawing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/render/DrawList.h"
#include "engine/render/ScaledCopies.h"
#include "engine/render/TextureCache.h"
#include "engine/render/ViewMapping.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"

namespace engine {
namespace {

SDL_Color ToSdl(Color c) {
  auto b = [](float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// The software renderer's triangle filler overflows (garbage, or a crash) when a big texture
// covers a big triangle; it gets such triangles in pieces of at most this many square pixels.
constexpr float kSoftwareTriangleArea = 128.0f * 128.0f;

SDL_Vertex Mid(const SDL_Vertex& a, const SDL_Vertex& b) {
  return {{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2}, a.color,
          {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

void AddSplit(std::vector<SDL_Vertex>& out, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth) {
  const float area = std::fabs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                               (c.position.x - a.position.x) * (b.position.y - a.position.y)) / 2;
  if (area <= kSoftwareTriangleArea || depth >= 8) {
    out.insert(out.end(), {a, b, c});
    return;
  }
  const SDL_Vertex ab = Mid(a, b), bc = Mid(b, c), ca = Mid(c, a);
  AddSplit(out, a, ab, ca, depth + 1);
  AddSplit(out, ab, b, bc, depth + 1);
  AddSplit(out, ca, bc, c, depth + 1);
  AddSplit(out, ab, bc, ca, depth + 1);
}

bool Same(float a, float b) { return std::fabs(a - b) < 1e-3f; }

// Whether triangles i..i+5 are an upright quad as Quad lays it out (corners 0, 1, 2, 0, 2, 3),
// in both positions and texture coordinates; if so, its pixel and texture rects.
bool UprightQuad(const TexturedTriangles& t, size_t i, SDL_FRect& dst, SDL_FRect& uv, SDL_RendererFlip& flip) {
  const SDL_FPoint* p = &t.positions[i];
  const SDL_FPoint* q = &t.uvs[i];
  if (!(Same(p[0].x, p[3].x) && Same(p[0].y, p[3].y) && Same(p[2].x, p[4].x) && Same(p[2].y, p[4].y))) return false;
  if (!(Same(q[0].x, q[3].x) && Same(q[0].y, q[3].y) && Same(q[2].x, q[4].x) && Same(q[2].y, q[4].y))) return false;
  const SDL_FPoint a = p[0], b = p[1], c = p[2], d = p[5];
  const SDL_FPoint ua = q[0], ub = q[1], uc = q[2], ud = q[5];
  if (!(Same(a.x, b.x) && Same(c.x, d.x) && Same(b.y, c.y) && Same(a.y, d.y))) return false;
  if (!(Same(ua.x, ub.x) && Same(uc.x, ud.x) && Same(ub.y, uc.y) && Same(ua.y, ud.y))) return false;
  // Pixel corners and texture corners must run the same way, or differ by a mirror.
  const bool mirrorX = (c.x < a.x) != (uc.x < ua.x), mirrorY = (b.y < a.y) != (ub.y < ua.y);
  dst = {std::min(a.x, c.x), std::min(a.y, b.y), std::fabs(c.x - a.x), std::fabs(b.y - a.y)};
  uv = {std::min(ua.x, uc.x), std::min(ua.y, ub.y), std::fabs(uc.x - ua.x), std::fabs(ub.y - ua.y)};
  flip = SDL_RendererFlip((mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0));
  return true;
}

void Triangles(DrawList& out, SDL_Texture* tex, std::vector<SDL_Vertex>& v, SDL_BlendMode mode) {
  if (out.software) {
    std::vector<SDL_Vertex> split;
    split.reserve(v.size());
    for (size_t i = 0; i + 2 < v.size(); i += 3) AddSplit(split, v[i], v[i + 1], v[i + 2], 0);
    v.swap(split);
  }
  out.Triangles(tex, v.data(), int(v.size()), mode);
}

// The rect with its edges moved to the nearest pixel edges. The software renderer truncates a
// rect's position and its size apart, so two rects meeting between pixels (the slices of a
// panel) would leave a column or row unpainted between them; rounded edges meet exactly.
SDL_FRect OnPixelEdges(const SDL_FRect& r) {
  const float x0 = std::round(r.x), y0 = std::round(r.y);
  return {x0, y0, std::round(r.x + r.w) - x0, std::round(r.y + r.h) - y0};
}

bool Inside(const SDL_FRect& a, const SDL_FRect& b) {
  constexpr float e = 1e-4f;
  return a.x >= b.x - e && a.y >= b.y - e && a.x + a.w <= b.x + b.w + e && a.y + a.h <= b.y + b.h + e;
}

// An upright quad that takes its pixels from the texture's flat region is a filled rect of
// that colour: the software renderer fills far faster than it scales a tinted texture.
void Draw(DrawList& out, SDL_Texture* tex, const TexturedTriangles& t, Color c, SDL_BlendMode mode,
          ScaledCopies* copies, const FlatRegion* flat = nullptr) {
  if (!tex || t.positions.empty() || c.a <= 0.002f) return;
  const SDL_Color sc = ToSdl(c);
  // Upright quads (nearly every sprite and panel) are blits, which every back-end draws far
  // more cheaply than general triangles; anything else goes as triangles.
  std::vector<SDL_Vertex> rest;
  int tw = 0, th = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  for (size_t i = 0; i < t.positions.size();) {
    SDL_FRect dst, uv;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    if (i + 6 <= t.positions.size() && UprightQuad(t, i, dst, uv, flip)) {
      dst = OnPixelEdges(dst);
      if (!rest.empty()) {
        Triangles(out, tex, rest, mode);
        rest.clear();
      }
      const SDL_Rect src{int(std::lround(uv.x * float(tw))), int(std::lround(uv.y * float(th))),
                         int(std::lround(uv.w * float(tw))), int(std::lround(uv.h * float(th)))};
      if (flat && dst.w > 0 && dst.h > 0 && Inside(uv, flat->uv)) {
        const SDL_Color fc = ToSdl({c.r * flat->colour.r, c.g * flat->colour.g, c.b * flat->colour.b, c.a * flat->colour.a});
        out.Fill(dst, fc, mode);
      } else if (src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0) {
        if (SDL_Texture* copy = copies ? copies->Get(tex, src, int(dst.w), int(dst.h), flip) : nullptr)
          out.Copy(copy, {0, 0, int(dst.w), int(dst.h)}, dst, sc, mode);
        else
          out.Copy(tex, src, dst, sc, mode, flip);
      }
      i += 6;
      continue;
    }
    const size_t end = std::min(t.positions.size(), i + 3);
    for (; i < end; ++i) rest.push_back({t.positions[i], sc, t.uvs[i]});
  }
  if (!rest.empty()) Triangles(out, tex, rest, mode);
}

// A point of the unit square (u right, v up) as local rect coordinates.
struct RectMap {
  Rect rect;
  const RectTransform* rt;
  const ViewMapping* view;
  SDL_FPoint Pixel(float u, float v) const {
    return view->ToPixel(rt->TransformPoint({rect.x + u * rect.width, rect.y + v * rect.height, 0}));
  }
};

// Texture coordinates of a unit-square point; v flips because textures run top-down.
SDL_FPoint Uv(float u, float v) { return {u, 1.0f - v}; }

void Quad(TexturedTriangles& t, const RectMap& m, float u0, float v0, float u1, float v1, float tu0, float tv0,
          float tu1, float tv1) {
  const SDL_FPoint p[4] = {m.Pixel(u0, v0), m.Pixel(u0, v1), m.Pixel(u1, v1), m.Pixel(u1, v0)};
  const SDL_FPoint uv[4] = {Uv(tu0, tv0), Uv(tu0, tv1), Uv(tu1, tv1), Uv(tu1, tv0)};
  for (int i : {0, 1, 2, 0, 2, 3}) t.Add(p[i], uv[i]);
}

// The point where a ray from (px, py) at angle a leaves the unit square.
void RayToSquare(float px, float py, float a, float& x, float& y) {
  const float dx = std::cos(a), dy = std::sin(a);
  float t = 1e9f;
  if (dx > 1e-6f) t = std::min(t, (1 - px) / dx);
  if (dx < -1e-6f) t = std::min(t, -px / dx);
  if (dy > 1e-6f) t = std::min(t, (1 - py) / dy);
  if (dy < -1e-6f) t = std::min(t, -py / dy);
  x = std::clamp(px + dx * t, 0.0f, 1.0f);
  y = std::clamp(py + dy * t, 0.0f, 1.0f);
}

void Radial(TexturedTriangles& t, const RectMap& m, const Image& img) {
  struct Setup {
    float px, py, start, range;
  };
  const float pi = Mathf::PI;
  const int o = ((img.fillOrigin % 4) + 4) % 4;
  Setup s{};
  switch (img.fillMethod) {
    case Image::FillMethod::Radial90: {
      const Setup k[4] = {{0, 0, pi / 2, pi / 2}, {0, 1, 0, pi / 2}, {1, 1, -pi / 2, pi / 2}, {1, 0, pi, pi / 2}};
      s = k[o];
      break;
    }
    case Image::FillMethod::Radial180: {
      const Setup k[4] = {{0.5f, 0, pi, pi}, {0, 0.5f, pi / 2, pi}, {0.5f, 1, 0, pi}, {1, 0.5f, -pi / 2, pi}};
      s = k[o];
      break;
    }
    default: {
      const Setup k[4] = {{0.5f, 0.5f, -pi / 2, 2 * pi}, {0.5f, 0.5f, 0, 2 * pi}, {0.5f, 0.5f, pi / 2, 2 * pi},
                          {0.5f, 0.5f, pi, 2 * pi}};
      s = k[o];
      break;
    }
  }
  const float sweep = s.range * img.clampedFillAmount();
  if (sweep <= 0) return;
  // Clockwise sweeps go to smaller angles; counter-clockwise ones start at the far end.
  const float a0 = img.fillClockwise ? s.start - sweep : s.start - s.range;
  const int steps = std::max(2, int(std::ceil(sweep / (pi / 90))));
  float lx = 0, ly = 0;
  RayToSquare(s.px, s.py, a0, lx, ly);
  const SDL_FPoint c = m.Pixel(s.px, s.py);
  for (int i = 1; i <= steps; ++i) {
    float x = 0, y = 0;
    RayToSquare(s.px, s.py, a0 + sweep * float(i) / float(steps), x, y);
    t.Add(c, Uv(s.px, s.py));
    t.Add(m.Pixel(lx, ly), Uv(lx, ly));
    t.Add(m.Pixel(x, y), Uv(x, y));
    lx = x;
    ly = y;
  }
}

void Sliced(TexturedTriangles& t, const RectMap& m, const Sprite& sprite, bool fillCenter) {
  // Border sizes as fractions of the rect and of the texture.
  const float bl = sprite.border.x, bb = sprite.border.y, br = sprite.border.z, bt = sprite.border.w;
  const float w = std::max(m.rect.width, 1e-3f), h = std::max(m.rect.height, 1e-3f);
  const float sx = std::min(1.0f, w / std::max(bl + br, 1e-3f)), sy = std::min(1.0f, h / std::max(bb + bt, 1e-3f));
  const float us[4] = {0, bl * sx / w, 1 - br * sx / w, 1};
  const float vs[4] = {0, bb * sy / h, 1 - bt * sy / h, 1};
  const float tus[4] = {0, bl / sprite.size.x, 1 - br / sprite.size.x, 1};
  const float tvs[4] = {0, bb / sprite.size.y, 1 - bt / sprite.size.y, 1};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      if (i == 1 && j == 1 && !fillCenter) continue;
      Quad(t, m, us[i], vs[j], us[i + 1], vs[j + 1], tus[i], tvs[j], tus[i + 1], tvs[j + 1]);
    }
}

}  // namespace

void DrawWithMaterial(DrawList& out, const SpriteTextures& tex, const TexturedTriangles& tris, Color color,
                      const Material& m) {
  const float fade = Mathf::Clamp01(m.GetFloat("_FadeAmount"));
  const float grey = Mathf::Clamp01(m.GetFloat("_GreyscaleBlend"));
  const float hit = Mathf::Clamp01(m.GetFloat("_HitEffectBlend"));
  const float holo = Mathf::Clamp01(m.GetFloat("_HologramBlend"));
  const float shine = m.HasFloat("_ShineGlow") ? Mathf::Clamp01(m.GetFloat("_ShineGlow"))
                                               : (m.HasFloat("_ShineRotate") ? 1.0f : 0.0f);
  Color c = color;
  c.a *= 1.0f - fade;
  if (holo > 0) {
    c = Color::Lerp(c, {0.45f * c.r, 1.0f, 1.0f, c.a}, holo * 0.6f);
    c.a *= 1.0f - 0.35f * holo;
  }
  if (c.a <= 0.002f) return;
  const FlatRegion base = tex.Flat(SpriteTextures::Variant::Base), greyed = tex.Flat(SpriteTextures::Variant::Grey),
                   white = tex.Flat(SpriteTextures::Variant::Silhouette);
  const bool flat = tex.hasFlat();
  ScaledCopies* copies = tex.copies();
  if (grey < 0.999f) Draw(out, tex.base, tris, c, SDL_BLENDMODE_BLEND, copies, flat ? &base : nullptr);
  if (grey > 0.001f) {
    // The tint greys too: a white face tinted green is a green button, and must not stay green.
    const float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    Draw(out, tex.Grey(), tris, {l, l, l, grey < 0.999f ? c.a * grey : c.a}, SDL_BLENDMODE_BLEND, copies,
         flat ? &greyed : nullptr);
  }
  if (hit > 0.001f) {
    const Color hc = m.GetColor("_HitEffectColor");
    Draw(out, tex.Silhouette(), tris, {hc.r, hc.g, hc.b, c.a * hit}, SDL_BLENDMODE_BLEND, copies,
         flat ? &white : nullptr);
  }
  if (shine > 0.001f) {
    const float pulse = 0.5f + 0.5f * std::sin(m.GetFloat("_ShineRotate"));
    Draw(out, tex.Silhouette(), tris, {1, 1, 1, c.a * shine * (0.15f + 0.3f * pulse)}, SDL_BLENDMODE_ADD, copies,
         flat ? &white : nullptr);
  }
}

TexturedTriangles ImageTriangles(const Image& img, const ViewMapping& view) {
  TexturedTriangles t;
  const RectTransform* rt = img.rectTransform();
  if (!rt) return t;
  RectMap m{rt->rect(), rt, &view};
  const Sprite* sprite = img.sprite.get();
  if (img.preserveAspect && sprite && sprite->size.x > 0 && sprite->size.y > 0 && m.rect.width > 0 &&
      m.rect.height > 0 && (img.type == Image::Type::Simple || img.type == Image::Type::Filled)) {
    const float spriteAspect = sprite->size.x / sprite->size.y, rectAspect = m.rect.width / m.rect.height;
    if (spriteAspect > rectAspect) {
      const float h = m.rect.width / spriteAspect;
      m.rect = {m.rect.x, m.rect.y + (m.rect.height - h) * 0.5f, m.rect.width, h};
    } else {
      const float w = m.rect.height * spriteAspect;
      m.rect = {m.rect.x + (m.rect.width - w) * 0.5f, m.rect.y, w, m.rect.height};
    }
  }
  const bool hasBorder = sprite && sprite->border != Vector4{} && sprite->size.x > 0 && sprite->size.y > 0;
  if ((img.type == Image::Type::Sliced || img.type == Image::Type::Tiled) && hasBorder) {
    Sliced(t, m, *sprite, img.fillCenter);
    return t;
  }
  if (img.type != Image::Type::Filled) {
    Quad(t, m, 0, 0, 1, 1, 0, 0, 1, 1);
    return t;
  }
  const float f = img.clampedFillAmount();
  if (f <= 0) return t;
  switch (img.fillMethod) {
    case Image::FillMethod::Horizontal:
      if (img.fillOrigin == Image::Right)
        Quad(t, m, 1 - f, 0, 1, 1, 1 - f, 0, 1, 1);
      else
        Quad(t, m, 0, 0, f, 1, 0, 0, f, 1);
      break;
    case Image::FillMethod::Vertical:
      if (img.fillOrigin == Image::Top)
        Quad(t, m, 0, 1 - f, 1, 1, 0, 1 - f, 1, 1);
      else
        Quad(t, m, 0, 0, 1, f, 0, 0, 1, f);
      break;
    default:
      if (f >= 1)
        Quad(t, m, 0, 0, 1, 1, 0, 0, 1, 1);
      else
        Radial(t, m, img);
      break;
  }
  return t;
}

}  // namespace engine
