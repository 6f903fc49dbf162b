#include "combat/effects/FloatingNumber.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

void FloatingNumber::Update() {
  age += engine::Time::deltaTime;
  if (age >= Lifetime) {
    engine::Destroy(gameObject());
    return;
  }
  const engine::Vector3 p = transform()->position();
  transform()->set_position({p.x, p.y + Rise * engine::Time::deltaTime, p.z});
  // Full for the first half, then fading out.
  if (engine::Text* text = Label.Get()) {
    const float t = age / Lifetime;
    text->color.a = t < 0.5f ? 1.0f : 2.0f * (1.0f - t);
  }
}
