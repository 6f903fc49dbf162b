#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A circle centred on the offset; the radius scales with the larger of the object's x and y scale.
class CircleCollider2D : public Collider2D {
 public:
  // Local units; default 0.5.
  float radius() const { return radius_; }
  void set_radius(float value) {
    radius_ = value;
    ShapeChanged();
  }

 protected:
  LocalShape Shape() const override { return {true, {}, radius_}; }

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
