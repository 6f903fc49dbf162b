/*
 * Compares a waking manager with the published instance: null or the same object is no duplicate,
 * and anything else destroys the whole game object, not just the component.
 */
#include "shell/lifecycle/KeptManager.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

bool DiscardIfDuplicate(engine::Behaviour* self, const engine::Behaviour* published) {
  if (!published || published == self) return false;
  engine::Debug::LogWarning("'" + self->gameObject()->name() + "' is already kept from an earlier scene; the copy is removed");
  engine::Destroy(self->gameObject());
  return true;
}
