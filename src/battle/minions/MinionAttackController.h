#pragma once
#include "data/tables/MinionChart.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

class MinionBase;

// A minion's attack: volleys of its projectiles at its speed while it faces its target, and the
// short moves that reposition it around the target.
class MinionAttackController : public engine::Behaviour {
 public:
  engine::Ref<MinionBase> me;
  MinionChart data;
  engine::Coroutine cAttack;
  engine::Coroutine cAttackMove;
  engine::Vector3 dir{0, 1, 0};  // the aim, towards the target

  void SetController(MinionBase* minionBase, const MinionChart& chart);
  // Starts the attack loop and the reposition loop, each unless it runs.
  void Attack();
  void StopAttack();
  // One volley: every projectile row of the minion's projectile id.
  void UseAttack();

 private:
  engine::Routine AttackSequence();
  engine::Routine AttackMoveSequence();
};
