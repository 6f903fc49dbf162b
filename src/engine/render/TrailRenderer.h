#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A fading ribbon behind a moving object: the positions of the last `time` seconds (game time),
// drawn from startWidth / startColor at the head to endWidth / endColor at the tail.
class TrailRenderer : public Behaviour {
 public:
  float time = 0.3f;
  float startWidth = 0.15f;
  float endWidth = 0.0f;
  Color startColor = Color::white();
  Color endColor{1, 1, 1, 0};
  float minVertexDistance = 0.05f;
  bool emitting = true;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  struct Point {
    Vector3 position;
    double time;
  };

  // Forgets the trail (a pooled projectile reused elsewhere must not draw a line to its old spot).
  void Clear() { points_.clear(); }
  const std::vector<Point>& points() const { return points_; }
  int positionCount() const { return static_cast<int>(points_.size()); }

  void OnEnable() override;
  void LateUpdate() override;

 private:
  std::vector<Point> points_;
};

}  // namespace engine
