#pragma once
#include <concepts>
#include <memory>
#include <optional>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

// A small finite-state machine whose states run as timed sequences of the owning component.
//
// The machine keeps one instance per state class (made on first entry, kept and reused with its
// fields as they were), knows its current state, and is driven by one routine, Coroutine<First>(),
// that the owner starts on itself. A state runs Begin, then its Enter routine, then one Update per
// frame while it stays active, and End once it notices it was stopped. A transition switches the
// current state at once; the old state's End and the new state's Begin follow at the old state's
// next activity check, in the same frame, because a routine awaiting a nested one goes on in the
// same frame when the nested one ends. Stopping the owner's routines (deactivating or destroying
// its object) stops the states with no End.
//
// Ownerless kind: State<> and StateMachine<>. Owner kind: State<OWNER> and StateMachine<OWNER>,
// where OWNER is an engine object (a component) held by a weak handle; every entered state gets
// the machine's owner before its Begin.
namespace Tavik {

template <typename MACHINE, typename BASE_STATE_TYPE>
class BaseStateMachine;

template <typename MACHINE, typename BASE_STATE_TYPE>
class BaseState {
 public:
  // Gives the machine, and only classes derived from this, the steps a state keeps private.
  class Permission {
   protected:
    static void SetOwnerStateMachine(BASE_STATE_TYPE& state, MACHINE* machine) {
      static_cast<BaseState&>(state).SetOwnerStateMachine(machine);
    }
    static void Ready(BASE_STATE_TYPE& state) { static_cast<BaseState&>(state).Ready(); }
    static engine::Routine Coroutine(BASE_STATE_TYPE& state) { return static_cast<BaseState&>(state).Coroutine(); }
  };

  virtual ~BaseState() = default;
  BaseState(const BaseState&) = delete;
  BaseState& operator=(const BaseState&) = delete;

  // True from the moment the state is made current until it is stopped.
  bool isActive() const { return _bActive; }
  MACHINE* OwnerStateMachine() const { return _ownerStateMachine; }
  // Only clears the active flag; End follows at the state's next activity check.
  void Stop() { _bActive = false; }

 protected:
  BaseState() = default;

  // Asks the machine for a transition; the rest of the calling step still runs. Throws
  // std::logic_error on a state that no machine has made current.
  template <typename STATE>
  STATE* Invoke() {
    if (!_ownerStateMachine) throw std::logic_error("Invoke on a state that no state machine has entered");
    return _ownerStateMachine->template Change<STATE>();
  }

  // Once each time the state is entered.
  virtual void Begin() {}
  // Runs once after Begin; the default finishes at once.
  virtual engine::Routine Enter() { return {}; }
  // Once per frame while the state stays active.
  virtual void Update() {}
  // Once, when the state's sequence notices the state is no longer active.
  virtual void End() {}

 private:
  void SetOwnerStateMachine(MACHINE* machine) { _ownerStateMachine = machine; }
  void Ready() { _bActive = true; }
  engine::Routine Coroutine();

  bool _bActive = false;
  MACHINE* _ownerStateMachine = nullptr;
};

template <typename MACHINE, typename BASE_STATE_TYPE>
class BaseStateMachine : public BaseState<MACHINE, BASE_STATE_TYPE>::Permission {
  using Access = typename BaseState<MACHINE, BASE_STATE_TYPE>::Permission;

 public:
  BaseStateMachine() = default;
  // States and running sequences point back at the machine: it is neither copied nor moved,
  // and its sequences end quietly once it is gone.
  virtual ~BaseStateMachine() { *alive_ = false; }
  BaseStateMachine(const BaseStateMachine&) = delete;
  BaseStateMachine& operator=(const BaseStateMachine&) = delete;

  // Null before the first transition.
  BASE_STATE_TYPE* CurrentState() const { return _currentState; }

  // Stops the current state and makes STATE current and active; neither End nor Begin runs here.
  template <typename STATE>
    requires std::derived_from<STATE, BASE_STATE_TYPE> && std::default_initializable<STATE>
  STATE* Change() {
    StopState(_currentStateType);
    return Self().template ChangeState<STATE>();
  }

  // The driver: its first step makes STATE current; it then runs the current state's sequence
  // as long as a sequence ends with a current, active state. Creating it runs nothing.
  template <typename STATE>
    requires std::derived_from<STATE, BASE_STATE_TYPE> && std::default_initializable<STATE>
  engine::Routine Coroutine() {
    const std::shared_ptr<const bool> alive = alive_;
    Self().template ChangeState<STATE>();
    while (true) {
      co_await Access::Coroutine(*_currentState);
      if (!*alive || !_currentState || !_currentState->isActive()) co_return;
    }
  }

  // Whether the machine still exists; read by its states' sequences after every wait.
  std::shared_ptr<const bool> AliveToken() const { return alive_; }

 protected:
  // The transition proper. A machine kind may hide it with its own, which the transitions then
  // call (the owner kind hands the owner to the new state here).
  template <typename STATE>
  STATE* ChangeState() {
    StopState(_currentStateType);
    SetCurrentState<STATE>();
    return static_cast<STATE*>(_currentState);
  }

 private:
  MACHINE& Self() { return static_cast<MACHINE&>(*this); }

  void StopState(const std::optional<std::type_index>& type) {
    if (!type) return;
    const auto it = _stateDic.find(*type);
    if (it != _stateDic.end() && it->second) it->second->Stop();
  }

  template <typename STATE>
  void SetCurrentState() {
    _currentStateType = std::type_index(typeid(STATE));
    auto& cached = _stateDic[*_currentStateType];
    if (!cached) cached = std::make_unique<STATE>();
    _currentState = cached.get();
    Access::SetOwnerStateMachine(*_currentState, &Self());
    Access::Ready(*_currentState);
  }

  std::optional<std::type_index> _currentStateType;
  BASE_STATE_TYPE* _currentState = nullptr;
  std::unordered_map<std::type_index, std::unique_ptr<BASE_STATE_TYPE>> _stateDic;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

template <typename MACHINE, typename BASE_STATE_TYPE>
engine::Routine BaseState<MACHINE, BASE_STATE_TYPE>::Coroutine() {
  const std::shared_ptr<const bool> alive = _ownerStateMachine->AliveToken();
  Begin();
  co_await Enter();
  while (*alive) {
    if (!_bActive) {
      End();
      co_return;
    }
    co_await engine::NextFrame{};
    if (!*alive) co_return;
    Update();
  }
}

template <typename OWNER = void>
class State;
template <typename OWNER = void>
class StateMachine;

template <>
class State<void> : public BaseState<StateMachine<void>, State<void>> {
 protected:
  State() = default;
};

template <>
class StateMachine<void> : public BaseStateMachine<StateMachine<void>, State<void>> {};

template <typename OWNER>
class State : public BaseState<StateMachine<OWNER>, State<OWNER>> {
 public:
  const engine::Ref<OWNER>& Owner() const { return _owner; }
  void set_Owner(engine::Ref<OWNER> owner) { _owner = std::move(owner); }

 protected:
  State() = default;

 private:
  engine::Ref<OWNER> _owner;
};

template <typename OWNER>
class StateMachine : public BaseStateMachine<StateMachine<OWNER>, State<OWNER>> {
  using Base = BaseStateMachine<StateMachine<OWNER>, State<OWNER>>;

 public:
  explicit StateMachine(OWNER* instance) : _owner(instance) {}

 protected:
  const engine::Ref<OWNER>& Owner() const { return _owner; }

  template <typename STATE>
  STATE* ChangeState() {
    STATE* state = Base::template ChangeState<STATE>();
    this->CurrentState()->set_Owner(_owner);
    return state;
  }

 private:
  friend Base;
  engine::Ref<OWNER> _owner;
};

}  // namespace Tavik
