#include "combat/effects/FxController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/pool/ObjectPooler.h"

void FxController::Setup(float durationTime) {
  scale = transform()->localScale();
  StartCoroutine(ShowFxSeq(durationTime));
}

engine::Routine FxController::ShowFxSeq(float durationTime) {
  co_await engine::WaitForSeconds{durationTime};
  transform()->set_localScale(scale);
  gameObject()->SetActive(false);
}

void FxController::OnDisable() { ObjectPooler::ReturnToPool(gameObject()); }
