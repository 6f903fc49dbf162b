#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"

struct SDL_Renderer;

namespace engine {

class DrawList;
class Graphic;
class SpriteRenderer;
class TextRenderer;

// Pixels read back from the game area: RGBA, row 0 at the top.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  Color At(int x, int y) const;
  bool empty() const { return rgba.empty(); }
};

// Draws the world and the UI with SDL's renderer in the render phase of each frame, when it has
// a target: a window (see Window) or an offscreen surface. Without one (headless) it draws
// nothing. Order: the camera's background, then sprite renderers, particle and trail stand-ins
// and canvas batches sorted by sorting layer, sorting order, distance from the camera (farther
// first) and creation; inside a canvas, its hierarchy order. Drawing reads the scene and never
// changes it.
class RenderSystem : public EngineSystem {
 public:
  RenderSystem();
  ~RenderSystem() override;

  // The running engine's render system (created on first use); null without an engine.
  static RenderSystem* current();

  // Draws into a renderer owned by someone else (the window); `area` is the letterboxed game
  // area in the renderer's pixels. Null detaches.
  void AttachRenderer(SDL_Renderer* renderer, int areaX, int areaY, int areaW, int areaH, int outputW, int outputH);
  // Draws into an offscreen surface of the given size (the game area is all of it). False
  // (logged) when SDL cannot make one.
  bool CreateOffscreen(int width, int height);
  bool hasTarget() const;
  // The fonts of the current target; null without one.
  TextRenderer* text() const;

  // Draws one frame now (the render phase calls it) and says whether it drew: a frame that
  // would draw exactly what the target already shows (same draw calls, same textures) is not
  // drawn again, unless a screenshot waits for it or the target was replaced, resized or shown
  // again. Text needs fonts: when none is found the labels are skipped with a warning.
  bool DrawFrame();
  // Frames drawn into the target so far.
  long drawnFrames() const { return drawnFrames_; }
  // The game area as last drawn.
  PixelImage ReadPixels() const;
  // Writes the next drawn frame to a PNG; the result is reported by screenshotWritten().
  void RequestScreenshot(const std::string& path);
  bool screenshotPending() const;
  bool screenshotWritten() const { return screenshotWritten_; }
  // Draw only frames that a screenshot waits for (headless runs that want one picture).
  void set_drawOnlyForScreenshots(bool v) { drawOnlyForScreenshots_ = v; }
  // While the window is hidden or minimised nothing is drawn (screenshots still are); the game
  // goes on.
  void set_targetHidden(bool v);
  bool targetHidden() const { return targetHidden_; }
  static bool WritePng(const PixelImage& image, const std::string& path);

  void RenderPhase() override;
  void OnShutdown() override;

 private:
  void Record(DrawList& out);

  struct Impl;
  std::unique_ptr<Impl> impl_;
  long drawnFrames_ = 0;
  std::string screenshotPath_;
  bool screenshotWritten_ = false;
  bool drawOnlyForScreenshots_ = false;
  bool targetHidden_ = false;
};

}  // namespace engine
