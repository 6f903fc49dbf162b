/*
 * Carries a pooled effect from set-up to its return: switching the object off, through End or
 * otherwise, is what sends it back to the pool.
 */
#include "combat/effects/FxController.h"

#include "combat/effects/EffectManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/pool/ObjectPooler.h"

void FxController::Setup(float durationTime) {
  scale = transform()->localScale();
  if (EffectManager* manager = EffectManager::Ins()) manager->Track(this, durationTime);
}

void FxController::End() {
  transform()->set_localScale(scale);
  gameObject()->SetActive(false);
}

void FxController::OnDisable() {
  // Raised before the return, so a reused object already has a new count.
  ++showing;
  ObjectPooler::ReturnToPool(gameObject());
}
