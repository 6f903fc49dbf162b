/*
 * Drives an ownerless machine and an owner-bound one side by side, each by its own routine on this
 * component.
 */
#include "foundation/fsm/ExampleFSM.h"

#include "engine/log/Debug.h"

namespace Tavik {

void ExampleFSM::Start() {
  _stateMachine = std::make_unique<StateMachine<>>();
  _ownerStateMachine = std::make_unique<StateMachine<ExampleFSM>>(this);
  StartCoroutine(_stateMachine->Coroutine<StartState>());
  StartCoroutine(_ownerStateMachine->Coroutine<OwnerStartState>());
}

// The machine reuses state instances, so the count must be reset at every entry.
void StartState::Begin() { _count = 10; }

void StartState::Update() {
  // Counts 10 down to 1 pass; the eleventh Update sees 0 and leaves.
  if (_count-- <= 0) Invoke<EndState>();
}

void StartState::End() { engine::Debug::Log("Start 상태 이탈"); }

void EndState::Begin() { Invoke<StartState>(); }

void OwnerStartState::Begin() { _count = 10; }

void OwnerStartState::Update() {
  if (_count-- <= 0) Invoke<OwnerEndState>();
}

void OwnerStartState::End() { engine::Debug::Log("OwnerStart 상태 이탈"); }

void OwnerEndState::Begin() { Invoke<OwnerStartState>(); }

}  // namespace Tavik
