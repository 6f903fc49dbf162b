#pragma once
#include "engine/core/Transform.h"

namespace engine {

// A UI object's transform: a rectangle placed against its parent rectangle by anchors and pivot.
// Sizes are in canvas units; the layout maths live in the UI module.
class RectTransform : public Transform {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{};
  Vector2 sizeDelta{100, 100};
};

}  // namespace engine
