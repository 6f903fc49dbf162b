/*
 * Looks up a collision's other object and contact points, tolerating a missing collider or a bad
 * index.
 */
#include "engine/physics/Collision2D.h"

#include "engine/physics/Collider2D.h"

namespace engine {

GameObject* Collision2D::gameObject() const { return collider_ ? collider_->gameObject() : nullptr; }
Transform* Collision2D::transform() const { return collider_ ? collider_->transform() : nullptr; }

const ContactPoint2D& Collision2D::GetContact(int i) const {
  // Static because the returned reference must outlive the call.
  static const ContactPoint2D kNone{};
  return i >= 0 && i < count_ ? points_[static_cast<size_t>(i)] : kNone;
}

}  // namespace engine
