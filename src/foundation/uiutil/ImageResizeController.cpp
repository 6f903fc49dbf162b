/*
 * Derives an image's width from its sprite's proportions.
 */
#include "foundation/uiutil/ImageResizeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Debug.h"
#include "engine/ui/Image.h"

void ImageResizeController::ImageResize(engine::Image* img) {
  const engine::Rect sprite = img->sprite ? img->sprite->rect() : engine::Rect{};
  // Guards the division below; an image without a sprite also lands here, through the empty rect.
  if (sprite.height == 0) {
    engine::Debug::LogError("ImageResize: the image '" + img->gameObject()->name() + "' has no sprite with a height");
    return;
  }
  engine::RectTransform* rt = img->rectTransform();
  const float h = rt->sizeDelta().y;
  // A 200x100 sprite at height 50 gives width 200 * 50 / 100 = 100.
  rt->set_sizeDelta({sprite.width * h / sprite.height, h});
}
