#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle centred on the offset, turned with the object.
class BoxCollider2D : public Collider2D {
 public:
  // Width and height in local units (scaled with the object); default 1 × 1.
  Vector2 size() const { return size_; }
  void set_size(Vector2 value) {
    size_ = value;
    ShapeChanged();
  }

 protected:
  LocalShape Shape() const override { return {false, size_, 0}; }

 private:
  Vector2 size_{1, 1};
};

}  // namespace engine
