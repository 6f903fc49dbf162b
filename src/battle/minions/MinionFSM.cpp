/*
 * Polls a minion's target, range and leave flag on each update and invokes the next state from
 * them. The states carry no data of their own: everything they test or start lives in the
 * MinionBase reached through the machine's owner. Begin and End work in pairs, so a move or an
 * attack started on entry is stopped on exit. The die state has an empty update and end, so
 * nothing in it leads back once Unsummon has been called.
 */
#include "battle/minions/MinionFSM.h"

#include "battle/EnemyBase.h"
#include "battle/minions/MinionAttackController.h"
#include "battle/minions/MinionBase.h"

void MinionFSM::SetFSM(MinionBase* minionBase) {
  me = minionBase;
  _stateMachine = std::make_unique<Tavik::StateMachine<MinionFSM>>(this);
  StartCoroutine(_stateMachine->Coroutine<IdleState>());
}

namespace {
// Null when the owner or its minion is gone; the states then skip their work.
MinionBase* Me(const engine::Ref<MinionFSM>& owner) {
  MinionFSM* fsm = owner.Get();
  return fsm ? fsm->me.Get() : nullptr;
}
}  // namespace

void MinionFSM::IdleState::Begin() {
  if (MinionBase* m = Me(Owner())) {
    m->SearchTarget();
    m->IdleMove();
  }
}

void MinionFSM::IdleState::Update() {
  MinionBase* m = Me(Owner());
  if (!m) return;
  const bool hasTarget = m->Target.Get() != nullptr;
  const bool inRange = m->CalcRange(), out = m->OutOfRange();
  // A target in range while the minion is in the corner band matches none of these tests, so the
  // minion stays idle.
  if (hasTarget && !inRange) Invoke<MoveState>();
  if (hasTarget && inRange && !out) Invoke<AttackState>();
  if (!hasTarget && out) Invoke<MoveState>();
  if (m->IsDie) Invoke<DieState>();
}

void MinionFSM::IdleState::End() {
  if (MinionBase* m = Me(Owner())) m->StopIdleMove();
}

void MinionFSM::MoveState::Begin() {
  if (MinionBase* m = Me(Owner())) m->Move();
}

void MinionFSM::MoveState::Update() {
  MinionBase* m = Me(Owner());
  if (!m) return;
  const bool hasTarget = m->Target.Get() != nullptr;
  const bool out = m->OutOfRange();
  if (!hasTarget && !out) Invoke<IdleState>();
  if (hasTarget && m->CalcRange() && !out) Invoke<AttackState>();
  if (m->IsDie) Invoke<DieState>();
}

void MinionFSM::MoveState::End() {
  if (MinionBase* m = Me(Owner())) m->StopMove();
}

void MinionFSM::AttackState::Begin() {
  if (MinionBase* m = Me(Owner()))
    if (MinionAttackController* attack = m->AttackCon.Get()) attack->Attack();
}

void MinionFSM::AttackState::Update() {
  MinionBase* m = Me(Owner());
  if (!m) return;
  EnemyBase* target = m->Target.Get();
  // Range is not tested here: the attack lasts until the target is gone or has no health, and idle
  // then chooses again.
  if (!target || target->Stat.CurHp <= 0) Invoke<IdleState>();
  if (m->IsDie) Invoke<DieState>();
}

void MinionFSM::AttackState::End() {
  if (MinionBase* m = Me(Owner()))
    if (MinionAttackController* attack = m->AttackCon.Get()) attack->StopAttack();
}

void MinionFSM::DieState::Begin() {
  if (MinionBase* m = Me(Owner())) m->Unsummon();
}
