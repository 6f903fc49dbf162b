#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Material.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A sprite in the world: centred on its pivot at the transform's position, sized
// sprite->worldSize() times the transform's scale, rotated with it. Drawn in order of sorting
// layer, then sortingOrder, then distance from the camera (farther first), then creation.
class SpriteRenderer : public Behaviour, public MaterialUser {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::white();
  int sortingOrder = 0;
  std::string sortingLayerName = "Default";
  bool flipX = false;
  bool flipY = false;

  // The world rectangle the sprite covers (axis-aligned, rotation ignored); empty without sprite.
  Rect bounds() const;
};

}  // namespace engine
