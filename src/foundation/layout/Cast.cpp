/*
 * Finds the rect transform behind different kinds of reference, mostly by a run-time type test
 * that turns a plain transform into null.
 */
#include "foundation/layout/Cast.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

using engine::RectTransform;

RectTransform* Cast::RT(const engine::GameObject* go) {
  if (!engine::IsAlive(go) || !go->transform()) return nullptr;
  return go->rectTransform();
}

// A null argument comes back as null, since dynamic_cast passes null through.
RectTransform* Cast::RT(engine::Transform* t) { return dynamic_cast<RectTransform*>(t); }

RectTransform* Cast::RT(const engine::Component* c) {
  // Null throws here, while the other overloads return null for it.
  if (!c) throw engine::NullReferenceError("Cast.RT: the component is null");
  return dynamic_cast<RectTransform*>(c->transform());
}

RectTransform* Cast::RT(const engine::Behaviour* ui) {
  if (!engine::IsAlive(ui)) return nullptr;
  return dynamic_cast<RectTransform*>(ui->transform());
}
