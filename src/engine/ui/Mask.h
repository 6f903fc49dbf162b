#pragma once
#include "engine/core/Component.h"

namespace engine {

// Clips the graphics below its object to its rect, for drawing and for pointer hits (scroll
// views). Both kinds clip to the rectangle; Mask can hide its own graphic.
class RectMask2D : public Behaviour {};

class Mask : public Behaviour {
 public:
  bool showMaskGraphic = true;
};

}  // namespace engine
