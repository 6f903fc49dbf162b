/*
 * Records where a moving object has been, once per late update, as timestamped points that expire
 * by age.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace engine {

void TrailRenderer::OnEnable() { points_.clear(); }

void TrailRenderer::LateUpdate() {
  const double now = Time::time;
  std::erase_if(points_, [&](const Point& p) { return now - p.time > double(time); });
  // Expiry runs before this test, so a trail that stopped emitting still fades away.
  if (!emitting) return;
  const Vector3 pos = transform()->position();
  if (points_.empty() || Vector3::Distance(points_.back().position, pos) >= minVertexDistance)
    points_.push_back({pos, now});
  else
    points_.back().time = now;
}

}  // namespace engine
