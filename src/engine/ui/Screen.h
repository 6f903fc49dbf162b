#pragma once

namespace engine {

// The game area in pixels: the letterboxed 1:2 part of the window (1080x2160 when there is no
// window). Screen points have their origin at the lower-left of this area, y up.
struct Screen {
  static inline int width = 1080;
  static inline int height = 2160;

  static void Reset() {
    width = 1080;
    height = 2160;
  }
};

}  // namespace engine
