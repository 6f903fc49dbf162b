#include "foundation/screen/SelfDestruct.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "foundation/coroutine/CoroutineMananger.h"

namespace {
// Runs on the kept sequence owner, so deactivating the object does not cancel it.
engine::Routine DestroyLater(engine::Ref<engine::GameObject> target, float seconds) {
  co_await engine::WaitForSeconds{seconds};
  engine::Destroy(target);
}
}  // namespace

void SelfDestruct::Start() {
  if (auto* owner = CoroutineMananger::Ins())
    owner->StartCoroutine(DestroyLater(engine::Ref<engine::GameObject>(gameObject()), selfdestruct_in));
}
