#pragma once
#include <string>

namespace engine {

struct WindowOptions {
  std::string title = "Idle Castle";
  int height = 0;       // window height in pixels; 0: fits the display (see FitHeight)
  bool hidden = false;  // for offscreen rendering
};

// The game's SDL window: portrait 1:2 game area, letterboxed in a resizable window. Once open it
// feeds the running engine: its events are polled at the start of each input phase (mouse as
// touch 0, Escape and the Android back key as Escape), minimise and restore pause and resume
// the engine, closing it asks the application to quit, and the render system draws into it.
// Works with SDL's offscreen and dummy video drivers (set SDL_VIDEODRIVER) for rendering
// without a display.
class Window {
 public:
  // False (logged with SDL's reason) when no window or renderer could be made.
  static bool Open(const WindowOptions& options = {});
  static void Close();
  static bool isOpen();
  // The height of a 1:2 window that fills most of a display's usable area: nine tenths of its
  // height, less when the width would not fit, never below the window's minimum of 400.
  static int FitHeight(int usableWidth, int usableHeight);
  // Chooses the offscreen driver when there is no display and none was chosen.
  static void PreferOffscreenWithoutDisplay();
};

}  // namespace engine
