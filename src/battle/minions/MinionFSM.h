#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/fsm/StateMachine.h"

class MinionBase;

// A minion's states: idle (searching, bobbing), moving towards its target, attacking it, and
// leaving. Every state's update ends with the leave test, so a minion to leave always leaves.
class MinionFSM : public engine::Behaviour {
 public:
  class IdleState : public Tavik::State<MinionFSM> {
   protected:
    void Begin() override;
    void Update() override;
    void End() override;
  };
  class MoveState : public Tavik::State<MinionFSM> {
   protected:
    void Begin() override;
    void Update() override;
    void End() override;
  };
  class AttackState : public Tavik::State<MinionFSM> {
   protected:
    void Begin() override;
    void Update() override;
    void End() override;
  };
  class DieState : public Tavik::State<MinionFSM> {
   protected:
    void Begin() override;
    void Update() override {}
    void End() override {}
  };

  std::unique_ptr<Tavik::StateMachine<MinionFSM>> _stateMachine;
  engine::Ref<MinionBase> me;

  // A new machine, run from the idle state.
  void SetFSM(MinionBase* minionBase);
};
