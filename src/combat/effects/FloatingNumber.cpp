/*
 * Ages one number step by step, raising and fading it; a false result tells the caller it has
 * ended. Restart must precede reuse, since the age otherwise runs on.
 */
#include "combat/effects/FloatingNumber.h"

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

void FloatingNumber::Restart() {
  age = 0;
  if (engine::Text* text = Label.Get()) text->color.a = 1;
}

bool FloatingNumber::Advance(float dt) {
  age += dt;
  // Tested before the division below, so a zero Lifetime ends at once.
  if (age >= Lifetime) return false;
  const engine::Vector3 p = transform()->position();
  transform()->set_position({p.x, p.y + Rise * dt, p.z});
  // Full for the first half, then fading out.
  if (engine::Text* text = Label.Get()) {
    const float t = age / Lifetime;
    text->color.a = t < 0.5f ? 1.0f : 2.0f * (1.0f - t);
  }
  return true;
}
