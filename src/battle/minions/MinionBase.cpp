#include "battle/minions/MinionBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "foundation/pool/ObjectPooler.h"

namespace {
[[maybe_unused]] const bool kResetRegistered = [] {
  engine::StaticReset::Add([] { MinionBase::Minions.clear(); });
  return true;
}();
}  // namespace

void MinionBase::Die() { IsDie = true; }

void MinionBase::OnDisable() { ObjectPooler::ReturnToPool(gameObject()); }
