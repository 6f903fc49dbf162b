/*
 * Records the scene as a list of draw calls once per frame and replays it into an SDL target only
 * when the target would change. RenderPhase calls DrawFrame, which updates the UI layout, records
 * into `next`, compares it with `shown`, replays and swaps the two. A target must first come from
 * AttachRenderer or CreateOffscreen. The texture, text and copy caches are tied to that target's
 * renderer, so replacing it releases them together. A requested screenshot is read back after the
 * replay and before presenting.
 */
#include "engine/render/RenderSystem.h"

#include <SDL2/SDL.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScaledCopies.h"
#include "engine/render/SpriteDrawing.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/ViewMapping.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/Text.h"

namespace engine {

struct RenderSystem::Impl {
  SDL_Renderer* renderer = nullptr;
  bool ownsRenderer = false;
  SDL_Surface* surface = nullptr;  // offscreen target
  SDL_Rect area{0, 0, 0, 0};
  int outputW = 0, outputH = 0;
  std::unique_ptr<ScaledCopies> copies;
  std::unique_ptr<TextRenderer> text;
  std::unique_ptr<TextureCache> textures;
  DrawList next, shown;  // the frame being recorded; the frame on screen
  bool mustDraw = true;  // the target no longer holds the frame in `shown`
  // The count of freed textures when `shown` was drawn; a different count now forces a full
  // redraw.
  size_t freedAtShown = 0;

  // Frees users before what they use: `textures` was built with pointers to `text` and `copies`,
  // `text` with one to `copies`, and all three with the renderer. The pointers end up null, so a
  // second call frees nothing twice.
  void Release() {
    next.Clear();
    shown.Clear();
    mustDraw = true;
    textures.reset();
    text.reset();
    copies.reset();
    // An attached renderer belongs to its owner and is only forgotten. An owned one draws into
    // `surface`, so it is destroyed before the surface is freed.
    if (ownsRenderer && renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    renderer = nullptr;
    surface = nullptr;
    ownsRenderer = false;
  }
  // `renderer` must be set before this call. The scale hint comes first because SDL reads it when
  // a texture is created, so textures made earlier would not get it.
  void Start(Uint32 targetFormat) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // placeholders are drawn larger than made
    copies = std::make_unique<ScaledCopies>(renderer, targetFormat);
    text = std::make_unique<TextRenderer>(renderer, copies.get());
    textures = std::make_unique<TextureCache>(renderer, text.get(), copies.get());
    SDL_RendererInfo info{};
    next.software = shown.software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  }
};

namespace {

// One entry of the paint order. Record casts `component` by `kind`, so the two must be pushed as a
// matching pair.
struct DrawItem {
  enum class Kind { Sprite, Particles, Trail, Canvas } kind;
  Component* component;
  int layer;
  int order;
  float depth;
};

float CameraZ() {
  const Camera* cam = Camera::main();
  return cam ? cam->transform()->position().z : -10.0f;
}

// Gathers only what has something to draw; a trail needs two points to form one segment.
std::vector<DrawItem> Collect() {
  std::vector<DrawItem> items;
  const float camZ = CameraZ();
  for (auto* s : World::FindObjectsOfType<SpriteRenderer>())
    if (s->isActiveAndEnabled() && s->sprite)
      items.push_back({DrawItem::Kind::Sprite, s, SortingLayer::IndexOf(s->sortingLayerName), s->sortingOrder,
                       s->transform()->position().z - camZ});
  for (auto* p : World::FindObjectsOfType<ParticleSystem>())
    if (p->isActiveAndEnabled() && p->particleCount() > 0)
      items.push_back({DrawItem::Kind::Particles, p, SortingLayer::IndexOf(p->sortingLayerName), p->sortingOrder,
                       p->transform()->position().z - camZ});
  for (auto* t : World::FindObjectsOfType<TrailRenderer>())
    if (t->isActiveAndEnabled() && t->positionCount() >= 2)
      items.push_back({DrawItem::Kind::Trail, t, SortingLayer::IndexOf(t->sortingLayerName), t->sortingOrder,
                       t->transform()->position().z - camZ});
  for (auto* c : Canvas::DrawBatches())
    items.push_back({DrawItem::Kind::Canvas, c, c->effectiveSortingLayer(), c->effectiveSortingOrder(), c->depth()});
  // Later items paint over earlier ones. In one layer, order 0 at depth 12 comes before order 0 at
  // depth 10, and both before order 1 at depth 20. The sort is stable, so full ties keep the
  // insertion order: sprites, particles, trails, canvases.
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.depth > b.depth;
  });
  return items;
}

// Rectangles that do not overlap give a zero size, which lets the caller skip the item with a
// plain size test.
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{0, 0, 0, 0};
  if (!SDL_IntersectRect(&a, &b, &out)) out = {a.x, a.y, 0, 0};
  return out;
}

void DrawSprite(DrawList& r, TextureCache& cache, const SpriteRenderer& s, const ViewMapping& view) {
  const Sprite& sp = *s.sprite;
  const Vector2 size = sp.worldSize();
  // The pivot is a fraction of the size: a 2 x 1 sprite with pivot (0.5, 0.5) starts at (-1,
  // -0.5). The corners go through the transform one by one, so rotation and scale apply, and run
  // bottom left, top left, top right, bottom right.
  const float x0 = -sp.pivot.x * size.x, y0 = -sp.pivot.y * size.y;
  const Transform* t = s.transform();
  const SDL_FPoint p[4] = {view.ToPixel(t->TransformPoint({x0, y0, 0})),
                           view.ToPixel(t->TransformPoint({x0, y0 + size.y, 0})),
                           view.ToPixel(t->TransformPoint({x0 + size.x, y0 + size.y, 0})),
                           view.ToPixel(t->TransformPoint({x0 + size.x, y0, 0}))};
  // Flipping swaps texture coordinates and leaves the corners alone, so the sprite keeps its
  // place. The order of `uv` must match that of `p`; v = 0 is the top row.
  const float u0 = s.flipX ? 1.0f : 0.0f, u1 = 1.0f - u0;
  const float vTop = s.flipY ? 1.0f : 0.0f, vBottom = 1.0f - vTop;
  const SDL_FPoint uv[4] = {{u0, vBottom}, {u0, vTop}, {u1, vTop}, {u1, vBottom}};
  TexturedTriangles tris;
  for (int i : {0, 1, 2, 0, 2, 3}) tris.Add(p[i], uv[i]);
  DrawWithMaterial(r, cache.Get(s.sprite), tris, s.color, *s.material());
}

void DrawParticles(DrawList& r, TextureCache& cache, const ParticleSystem& ps, const ViewMapping& view) {
  static const auto dot = Sprite::MakePlaceholder("Particle", {16, 16}, {SpritePlaceholder::Shape::Circle,
                                                                        Color::white(), Color::white(), ""});
  const SpriteTextures& tex = cache.Get(dot);
  TexturedTriangles tris;
  for (const auto& p : ps.particles()) {
    const float life = p.lifetime > 0 ? Mathf::Clamp01(p.age / p.lifetime) : 1.0f;
    // A dot shrinks to 40% of its size over its life: size 0.25 at half life gives 0.25 * 0.7 *
    // 0.5 = 0.0875 units from centre to edge, then scaled to pixels. A lifetime of zero counts as
    // fully aged, which avoids the division.
    const float half = ps.startSize * (1.0f - 0.6f * life) * 0.5f * view.pixelsPerUnit();
    const SDL_FPoint c = view.ToPixel(p.position);
    const SDL_FPoint q[4] = {{c.x - half, c.y + half}, {c.x - half, c.y - half}, {c.x + half, c.y - half},
                             {c.x + half, c.y + half}};
    const SDL_FPoint uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    for (int i : {0, 1, 2, 0, 2, 3}) tris.Add(q[i], uv[i]);
  }
  // One colour for the batch: the average life fades them together.
  float meanLife = 0;
  for (const auto& p : ps.particles()) meanLife += p.lifetime > 0 ? Mathf::Clamp01(p.age / p.lifetime) : 1.0f;
  meanLife /= float(std::max<size_t>(1, ps.particles().size()));
  Color c = ps.startColor;
  // Alpha falls to 20% at the end of life; a mean life of 0.5 multiplies it by 0.6.
  c.a *= 1.0f - meanLife * 0.8f;
  DrawWithMaterial(r, tex, tris, c, Material{});
}

void DrawTrail(DrawList& r, TextureCache& cache, const TrailRenderer& tr, const ViewMapping& view) {
  const auto& pts = tr.points();
  const size_t n = pts.size();
  std::vector<SDL_Vertex> v;
  auto at = [&](size_t i, float side) {
    // The last point is the head and takes the start width and colour. With five points, index 4
    // gives 0, index 2 gives 0.5 and index 0 gives 1.
    const float f = n > 1 ? float(n - 1 - i) / float(n - 1) : 0.0f;  // 0 at the head
    // The direction runs from the previous point to the next, or uses the end point itself where
    // one is missing. It depends on the point and not on the segment, so neighbouring segments
    // share their edge vertices and leave no gap.
    const Vector3 a = pts[std::min(i + 1, n - 1)].position, b = pts[i > 0 ? i - 1 : 0].position;
    Vector2 dir = Vector2{a.x - b.x, a.y - b.y}.normalized();
    const Vector2 normal{-dir.y, dir.x};
    const float w = Mathf::LerpUnclamped(tr.startWidth, tr.endWidth, f) * 0.5f * side;
    const Color c = Color::Lerp(tr.startColor, tr.endColor, f);
    auto b8 = [](float x) { return Uint8(std::lround(std::clamp(x, 0.0f, 1.0f) * 255)); };
    return SDL_Vertex{view.ToPixel({pts[i].position.x + normal.x * w, pts[i].position.y + normal.y * w, 0}),
                      {b8(c.r), b8(c.g), b8(c.b), b8(c.a)},
                      {0.5f, 0.5f}};
  };
  // Written as i + 1 < n because n - 1 would wrap around for an empty trail.
  for (size_t i = 0; i + 1 < n; ++i) {
    const SDL_Vertex a0 = at(i, 1), a1 = at(i, -1), b0 = at(i + 1, 1), b1 = at(i + 1, -1);
    for (const SDL_Vertex& x : {a0, a1, b0, a1, b1, b0}) v.push_back(x);
  }
  const SpriteTextures& white = cache.Get(nullptr);
  r.Triangles(white.base, v.data(), int(v.size()), SDL_BLENDMODE_BLEND);
}

}  // namespace

// Coordinates outside the image, and so any in an empty one, give a clear colour instead of
// reading past the buffer.
Color PixelImage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
  const uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

RenderSystem::RenderSystem() : impl_(std::make_unique<Impl>()) {}
RenderSystem::~RenderSystem() { impl_->Release(); }

RenderSystem* RenderSystem::current() {
  auto* eng = Engine::Current();
  return eng ? &eng->System<RenderSystem>() : nullptr;
}

// Attaching the same renderer again, as after a resize, changes only the areas and keeps the
// caches. A different one, or null, releases everything first. A renderer without a window passes
// an unknown format, for which ScaledCopies falls back to ARGB8888.
void RenderSystem::AttachRenderer(SDL_Renderer* renderer, int x, int y, int w, int h, int outW, int outH) {
  if (impl_->renderer != renderer) {
    impl_->Release();
    impl_->renderer = renderer;
    SDL_Window* window = renderer ? SDL_RenderGetWindow(renderer) : nullptr;
    if (renderer) impl_->Start(window ? SDL_GetWindowPixelFormat(window) : Uint32(SDL_PIXELFORMAT_UNKNOWN));
  }
  impl_->area = {x, y, w, h};
  impl_->outputW = outW;
  impl_->outputH = outH;
  impl_->mustDraw = true;
}

bool RenderSystem::CreateOffscreen(int width, int height) {
  impl_->Release();
  impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (impl_->surface) impl_->renderer = SDL_CreateSoftwareRenderer(impl_->surface);
  // Covers a failed surface as well as a failed renderer, since Release left the renderer null.
  // The error text is read before Release makes further SDL calls that could replace it.
  if (!impl_->renderer) {
    Debug::LogError(std::string("Renderer: cannot create an offscreen target: ") + SDL_GetError());
    impl_->Release();
    return false;
  }
  impl_->ownsRenderer = true;
  impl_->area = {0, 0, width, height};
  // Screen takes the offscreen size here; AttachRenderer leaves it untouched.
  Screen::width = width;
  Screen::height = height;
  impl_->outputW = width;
  impl_->outputH = height;
  impl_->Start(SDL_PIXELFORMAT_RGBA32);
  return true;
}

bool RenderSystem::hasTarget() const { return impl_->renderer != nullptr; }

TextRenderer* RenderSystem::text() const { return impl_->text.get(); }

bool RenderSystem::DrawFrame() {
  if (!impl_->renderer) return false;
  // Both run before recording, so the recorded frame sees their results.
  Canvas::PlaceAll();
  LayoutRebuilder::RebuildAll();
  DrawList& r = impl_->next;
  r.Clear();
  Record(r);
  // The caches age on each recorded frame, even one that is then not replayed. Copies used by this
  // recording carry the current frame number, so ending the frame before the replay does not free
  // them for age.
  impl_->text->EndFrame();
  impl_->copies->EndFrame();
  // Textures freed since the frame on screen was drawn may have left their addresses to new
  // ones: an equal list would then no longer mean equal pixels.
  const size_t freed = impl_->copies->freedTextures();
  const bool onScreen = !impl_->mustDraw && freed == impl_->freedAtShown;
  if (onScreen && screenshotPath_.empty() && r == impl_->shown) return false;
  // The software renderer's target keeps its pixels from frame to frame: only what changed
  // is drawn again. Other back-ends may hand over a buffer of any content after presenting.
  if (onScreen && r.software) {
    for (const SDL_Rect& region :
         DrawList::Changes(impl_->shown, r, {0, 0, std::max(1, impl_->outputW), std::max(1, impl_->outputH)}))
      r.Replay(impl_->renderer, &region);
  } else {
    r.Replay(impl_->renderer);
  }
  // The recorded list becomes the reference for the next comparison, and the old one is cleared
  // and refilled next time.
  std::swap(impl_->next, impl_->shown);
  impl_->mustDraw = false;
  impl_->freedAtShown = freed;
  ++drawnFrames_;
  return true;
}

// The order of calls in the list is the paint order. The clip is lifted first because the bars lie
// outside the game area.
void RenderSystem::Record(DrawList& r) {
  const SDL_Rect area = impl_->area;
  const SDL_Rect output{0, 0, impl_->outputW, impl_->outputH};
  r.SetClip(nullptr);
  // Black only around the game area: filling the whole output first cost a full-screen pass.
  const SDL_Rect bars[4] = {{0, 0, area.x, output.h},
                            {area.x + area.w, 0, output.w - area.x - area.w, output.h},
                            {area.x, 0, area.w, area.y},
                            {area.x, area.y + area.h, area.w, output.h - area.y - area.h}};
  // A 1440 x 1080 area at x = 240 in a 1920 x 1080 output gets bars 240 wide at left and right;
  // the top and bottom ones have no height and are skipped.
  for (const SDL_Rect& bar : bars)
    if (bar.w > 0 && bar.h > 0)
      r.Fill({float(bar.x), float(bar.y), float(bar.w), float(bar.h)}, {0, 0, 0, 255}, SDL_BLENDMODE_NONE);
  const Camera* mainCam = Camera::main();
  // Without a main camera a fixed blue fills the area. Alpha is forced to 255 and blending is off,
  // so the fill fully replaces the previous frame.
  const Color bg = mainCam ? mainCam->backgroundColor : Color{0.19f, 0.30f, 0.47f, 1};
  r.Fill({float(area.x), float(area.y), float(area.w), float(area.h)},
         {Uint8(bg.r * 255), Uint8(bg.g * 255), Uint8(bg.b * 255), 255}, SDL_BLENDMODE_NONE);
  r.SetClip(&area);
  const ViewMapping worldView = ViewMapping::For(mainCam, area);
  TextureCache& cache = *impl_->textures;
  for (const DrawItem& item : Collect()) {
    switch (item.kind) {
      case DrawItem::Kind::Sprite:
        DrawSprite(r, cache, *static_cast<SpriteRenderer*>(item.component), worldView);
        break;
      case DrawItem::Kind::Particles:
        DrawParticles(r, cache, *static_cast<ParticleSystem*>(item.component), worldView);
        break;
      case DrawItem::Kind::Trail:
        DrawTrail(r, cache, *static_cast<TrailRenderer*>(item.component), worldView);
        break;
      case DrawItem::Kind::Canvas: {
        auto* canvas = static_cast<Canvas*>(item.component);
        // World items share the main camera's mapping, while a canvas is mapped through the camera
        // of its root.
        const ViewMapping view = ViewMapping::For(canvas->rootCanvas()->viewCamera(), area);
        std::vector<UiDrawItem> graphics;
        canvas->CollectGraphics(graphics);
        for (const UiDrawItem& g : graphics) {
          // A clipped graphic is also cut to the game area, so it cannot paint over the bars.
          const SDL_Rect clip = g.clipped ? Intersect(area, view.ToPixelRect(g.clip)) : area;
          if (clip.w <= 0 || clip.h <= 0) continue;
          r.SetClip(&clip);
          // Graphics that are neither Image nor Text draw nothing here.
          if (auto* img = dynamic_cast<const Image*>(g.graphic))
            DrawWithMaterial(r, cache.Get(img->sprite), ImageTriangles(*img, view), img->DrawColor(),
                             *img->material());
          else if (auto* text = dynamic_cast<const Text*>(g.graphic))
            impl_->text->Draw(*text, view, r);
        }
        // Restores the clip, or the next item would be cut to the last graphic's rectangle.
        r.SetClip(&area);
        break;
      }
    }
  }
}

// Reads the game area without the bars. Call it after a replay and before SDL_RenderPresent, which
// leaves the back buffer's content undefined. An image without pixels means there was no target,
// no area or a failed read.
PixelImage RenderSystem::ReadPixels() const {
  PixelImage img;
  if (!impl_->renderer || impl_->area.w <= 0 || impl_->area.h <= 0) return img;
  img.width = impl_->area.w;
  img.height = impl_->area.h;
  img.rgba.resize(size_t(img.width) * size_t(img.height) * 4);
  if (SDL_RenderReadPixels(impl_->renderer, &impl_->area, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), img.width * 4) !=
      0) {
    Debug::LogError(std::string("Renderer: cannot read the frame back: ") + SDL_GetError());
    return {};
  }
  return img;
}

// A second request before the next drawn frame replaces the first path, and an empty path cancels
// it. The flag is reset so an earlier success is not taken for this one.
void RenderSystem::RequestScreenshot(const std::string& path) {
  screenshotPath_ = path;
  screenshotWritten_ = false;
}

bool RenderSystem::screenshotPending() const { return !screenshotPath_.empty(); }

bool RenderSystem::WritePng(const PixelImage& image, const std::string& path) {
  if (image.empty()) return false;
  return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0;
}

void RenderSystem::set_targetHidden(bool v) {
  targetHidden_ = v;
  if (!v) impl_->mustDraw = true;  // shown or uncovered: what it showed may be gone
}

void RenderSystem::RenderPhase() {
  // A waiting screenshot overrides both reasons for not drawing.
  if (!impl_->renderer || ((drawOnlyForScreenshots_ || targetHidden_) && screenshotPath_.empty())) return;
  // An unchanged frame is not presented either, so the window keeps what it shows.
  if (!DrawFrame()) return;
  if (!screenshotPath_.empty()) {
    const std::string path = std::move(screenshotPath_);
    // A moved-from string has no guaranteed content, so it is cleared explicitly. This happens
    // before writing, so a failed write is reported once and not retried on later frames.
    screenshotPath_.clear();
    screenshotWritten_ = WritePng(ReadPixels(), path);
    if (screenshotWritten_)
      Debug::Log("Screenshot written to " + path);
    else
      Debug::LogError("Screenshot: cannot write " + path);
  }
  // An offscreen surface already holds the finished pixels; only an attached renderer is
  // presented.
  if (!impl_->ownsRenderer) SDL_RenderPresent(impl_->renderer);
}

// Leaves no target, so a later RenderPhase returns at once; the destructor's own Release then
// finds nothing left to free.
void RenderSystem::OnShutdown() { impl_->Release(); }

}  // namespace engine
