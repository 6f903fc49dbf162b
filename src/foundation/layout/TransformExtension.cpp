/*
 * Clears a transform's local placement and hands back the same pointer for chaining; the ray
 * overloads ignore their arguments.
 */
#include "foundation/layout/TransformExtension.h"

void TransformExtension::DebugRay(const engine::Transform* /*value*/, engine::Vector3 /*normal*/,
                                  engine::Color /*color*/) {}

void TransformExtension::DebugRay(const engine::Transform* /*value*/, engine::Vector3 /*normal*/,
                                  engine::Color /*color*/, float /*duration*/) {}

// Writes local values only, so the parent's placement still applies; obj must not be null.
engine::Transform* TransformExtension::ResetTransform(engine::Transform* obj) {
  obj->set_localEulerAngles(engine::Vector3::zero());
  obj->set_localPosition(engine::Vector3::zero());
  obj->set_localScale(engine::Vector3::one());
  return obj;
}
