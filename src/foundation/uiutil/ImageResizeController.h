#pragma once

namespace engine {
class Image;
}

struct ImageResizeController {
  // Keeps the height of the image's size relative to its anchors and sets the width to follow
  // the sprite's aspect ratio. Without a sprite of some height it logs an error and changes
  // nothing.
  static void ImageResize(engine::Image* img);
};
