/*
 * Runs the single SDL window that the engine draws into and takes input from. Open starts video,
 * picks an accelerated or software renderer, works out the centred game area and installs Pump as
 * the input poll hook. Each poll then drains SDL's queue and turns events into Input posts, pause
 * calls and area updates. The state sits in one WindowState reached through W(). An Engine must
 * exist before Open.
 */
#include "engine/window/Window.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"

namespace engine {
namespace {

// A GL renderer whose GL is a software rasteriser (no GPU: a virtual display, a remote desktop)
// takes about twice the CPU of SDL's own software renderer for these flat sprites.
bool OnSoftwareGl(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  // A prefix test, so it also matches SDL's "opengles" and "opengles2"; other back ends leave here
  // without a GL call.
  if (SDL_GetRendererInfo(r, &info) != 0 || !info.name || std::string(info.name).rfind("opengl", 0) != 0)
    return false;
  using GetString = const unsigned char* (*)(unsigned);
  // Looked up through SDL, which avoids linking GL directly. It needs the renderer's context to be
  // current, so ask right after creating the renderer.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
  if (!name) return false;
  const std::string gl(reinterpret_cast<const char*>(name));
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (gl.find(soft) != std::string::npos) return true;
  return false;
}

// Without a GPU device any GL would be a software rasteriser too: then the software renderer is
// chosen before GL is loaded at all, which would hold its memory for nothing.
bool HasGpuDevice() {
  std::error_code ec;
  // With the error code, a missing /dev/dri gives an empty loop instead of an exception. Only
  // render nodes such as renderD128 count; a card0 entry alone does not.
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  return std::filesystem::exists("/dev/nvidia0", ec);
}

// Owns the window and renderer until Close; the engine is only borrowed. The area is in output
// pixels, measured from the top left.
struct WindowState {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Rect area{0, 0, 0, 0};
  bool minimised = false;
  Engine* engine = nullptr;
};

WindowState& W() {
  static WindowState w;
  return w;
}

// The largest 1:2 rectangle centred in the output.
void UpdateArea() {
  auto& w = W();
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(w.renderer, &ow, &oh);
  // Full height is tried first, then full width. An output of 1000x1600 gives 800x1600 at x 100;
  // 600x1600 would need 800 across, so it becomes 600x1200 at y 200.
  int h = oh, aw = oh / 2;
  if (aw > ow) {
    aw = ow;
    h = ow * 2;
  }
  // At least 1 pixel each way, so the screen size never reaches zero in a collapsed window.
  w.area = {(ow - aw) / 2, (oh - h) / 2, std::max(1, aw), std::max(1, h)};
  Screen::width = w.area.w;
  Screen::height = w.area.h;
  if (auto* rs = RenderSystem::current()) rs->AttachRenderer(w.renderer, w.area.x, w.area.y, w.area.w, w.area.h, ow, oh);
}

// Window pixels to screen points (origin lower-left of the game area, y up).
Vector2 ToScreen(int x, int y) {
  const auto& a = W().area;
  // With an area at y 200 and 1200 high, window y 200 maps to 1200 and y 1400 to 0. Points in the
  // letterbox bars are not clamped and fall outside the area.
  return {float(x - a.x), float(a.h - (y - a.y))};
}

KeyCode MapKey(SDL_Keycode k) {
  // The range mappings rely on KeyCode keeping letters, digits and function keys in the same
  // consecutive order as SDL: F3 becomes F1 plus 2.
  if (k >= SDLK_a && k <= SDLK_z) return KeyCode(int(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return KeyCode(int(KeyCode::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    default: return KeyCode::None;
  }
}

// Nobody sees a hidden or minimised window: its frames are not drawn.
void SetHidden(bool hidden) {
  if (auto* rs = RenderSystem::current()) rs->set_targetHidden(hidden);
}

void HandleWindowEvent(const SDL_WindowEvent& e) {
  auto& w = W();
  switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateArea(); break;
    case SDL_WINDOWEVENT_MINIMIZED:
      // Pauses only on the change to minimised, and the resume below is tied to the same flag.
      // Showing a window that was merely hidden therefore leaves the engine's pause state alone.
      if (!w.minimised && w.engine) w.engine->SetPaused(true);
      w.minimised = true;
      SetHidden(true);
      break;
    case SDL_WINDOWEVENT_HIDDEN: SetHidden(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      if (w.minimised && w.engine) w.engine->SetPaused(false);
      w.minimised = false;
      SetHidden(false);
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      // An expose event must not restart drawing while the window is minimised.
      if (!w.minimised) SetHidden(false);
      break;
    // A button or key let go while another window has the focus may not be reported here, so held
    // input is cancelled.
    case SDL_WINDOWEVENT_FOCUS_LOST: Input::PostCancelAll(); break;
    case SDL_WINDOWEVENT_CLOSE: Application::Quit(); break;
    default: break;
  }
}

void Pump() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: Application::Quit(); break;
      case SDL_WINDOWEVENT: HandleWindowEvent(e.window); break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) Input::PostPress(0, ToScreen(e.button.x, e.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) Input::PostRelease(0, ToScreen(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION: Input::PostMove(0, ToScreen(e.motion.x, e.motion.y)); break;
      case SDL_MOUSEWHEEL: Input::PostScroll({float(e.wheel.x), float(e.wheel.y)}); break;
      case SDL_KEYDOWN:
        // Auto-repeat is dropped, so holding a key posts one press.
        if (!e.key.repeat)
          if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None) Input::PostKeyDown(k);
        break;
      case SDL_KEYUP:
        if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None) Input::PostKeyUp(k);
        break;
      default: break;
    }
  }
}

constexpr int kMinHeight = 400;

int DefaultHeight() {
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return 1080;
  return Window::FitHeight(usable.w, usable.h);
}

}  // namespace

int Window::FitHeight(int usableWidth, int usableHeight) {
  // Integer arithmetic throughout. 1920x1040 gives 936; 500x1400 gives 1260 by height, but the
  // width allows only 450 * 2 = 900. A width of zero or less sets no limit.
  int h = usableHeight * 9 / 10;
  if (usableWidth > 0) h = std::min(h, usableWidth * 9 / 10 * 2);
  // Rounded down to an even number so that half of it is an exact width.
  return std::max(kMinHeight, h / 2 * 2);
}

void Window::PreferOffscreenWithoutDisplay() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  const char* x = std::getenv("DISPLAY");
  const char* wl = std::getenv("WAYLAND_DISPLAY");
  // Empty variables count as unset. SDL reads the driver name when video starts, so this has to
  // run before Open.
  if ((!driver || !*driver) && (!x || !*x) && (!wl || !*wl)) setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

bool Window::Open(const WindowOptions& options) {
  auto& w = W();
  // A second Open succeeds without applying its options.
  if (w.window) return true;
  Engine* eng = Engine::Current();
  if (!eng) {
    Debug::LogError("Window: open it after the engine is made");
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Debug::LogError(std::string("Window: cannot start video: ") + SDL_GetError());
    return false;
  }
  IMG_Init(IMG_INIT_PNG);
  const int h = options.height > 0 ? options.height : DefaultHeight();
  const Uint32 flags = SDL_WINDOW_RESIZABLE | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  w.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, h / 2, h, flags);
  if (w.window) {
    SDL_SetWindowMinimumSize(w.window, kMinHeight / 2, kMinHeight);
    // Without a display the software renderer draws into the window's surface directly.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool headlessDriver = driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy");
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);  // the player's own choice stands
    // When false, neither the GPU probe nor the software GL test overrides the chosen driver.
    const bool choose = !chosen || !*chosen;
    if (headlessDriver) {
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // no GL stand-in for the window surface
    } else if (choose && !HasGpuDevice()) {
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      Debug::Log("Window: no GPU device, drawing with the software renderer");
    } else {
      w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    }
    if (w.renderer && choose && OnSoftwareGl(w.renderer)) {
      SDL_DestroyRenderer(w.renderer);
      w.renderer = nullptr;
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      Debug::Log("Window: no GPU, drawing with the software renderer");
    }
    // Reached by the headless and no-GPU branches, after a software GL renderer was discarded, and
    // when the accelerated one could not be made.
    if (!w.renderer) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!w.window || !w.renderer) {
    Debug::LogError(std::string("Window: cannot open a window: ") + SDL_GetError());
    Close();
    return false;
  }
  w.engine = eng;
  EventSystem::current();
  // The area must be set before Pump can run, since ToScreen converts pointer positions with it.
  UpdateArea();
  Input::SetPollHook(Pump);
  return true;
}

void Window::Close() {
  auto& w = W();
  if (w.window || w.renderer) {
    // Polling stops and the render system lets go of the renderer before either SDL object is
    // destroyed.
    Input::SetPollHook({});
    if (Engine::Current())
      if (auto* rs = Engine::Current()->FindSystem<RenderSystem>()) rs->AttachRenderer(nullptr, 0, 0, 0, 0, 0, 0);
  }
  // The renderer goes first because it draws into the window.
  if (w.renderer) SDL_DestroyRenderer(w.renderer);
  if (w.window) SDL_DestroyWindow(w.window);
  if (w.window || w.renderer) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  w = WindowState{};
}

bool Window::isOpen() { return W().window != nullptr; }

}  // namespace engine
