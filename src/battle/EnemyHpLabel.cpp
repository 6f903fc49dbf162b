/*
 * Moves the label to its body in the late update, scaling the offset: at scale 2, 0.35 becomes
 * 0.7.
 */
#include "battle/EnemyHpLabel.h"

#include "engine/core/Transform.h"

void EnemyHpLabel::LateUpdate() {
  engine::Transform* body = target.Get();
  if (!body) return;
  const engine::Vector3 p = body->position();
  const float scale = body->lossyScale().y;
  transform()->set_position({p.x + offset.x * scale, p.y + offset.y * scale, p.z});
}
