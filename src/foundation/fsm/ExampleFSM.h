#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "foundation/fsm/StateMachine.h"

namespace Tavik {

// A sample of both machine kinds: each start state counts eleven frames, logs on leaving,
// passes through its end state in the same frame and begins again.
class ExampleFSM : public engine::Behaviour {
 public:
  void Start() override;

 private:
  std::unique_ptr<StateMachine<>> _stateMachine;
  std::unique_ptr<StateMachine<ExampleFSM>> _ownerStateMachine;
};

class StartState : public State<> {
 protected:
  void Begin() override;
  void Update() override;
  void End() override;

 private:
  int _count = 0;
};

class EndState : public State<> {
 protected:
  void Begin() override;
};

class OwnerStartState : public State<ExampleFSM> {
 protected:
  void Begin() override;
  void Update() override;
  void End() override;

 private:
  int _count = 0;
};

class OwnerEndState : public State<ExampleFSM> {
 protected:
  void Begin() override;
};

}  // namespace Tavik
