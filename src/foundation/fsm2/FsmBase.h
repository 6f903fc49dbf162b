#pragma once
#include <concepts>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "foundation/coroutine/UniqueCoroutineExtension.h"

// The second state machine: transitions run synchronously. Asking for a state ends the old one,
// begins the new one and starts its two sequences (its Enter sequence and an endless per-frame
// Update sequence) on the machine's component, each in its own one-sequence slot, all inside
// the call that asks. One instance per state class is kept and reused with its fields.
// States ask for transitions from Update or from later steps of Enter: a transition asked in
// Begin or in Enter's first step completes, but the asking state's own start then goes on and
// takes the slots back (its Update keeps running while the new state is current).
namespace Tavik {

template <typename TFsm, typename TState>
class StateBase {
 public:
  // Gives the machine, and only classes derived from this, the steps a state keeps private.
  class Permission {
   protected:
    static void SetOwnerStateMachine(TState& state, TFsm* machine) { Base(state)._ownerStateMachine = machine; }
    static void Ready(TState& state) { Base(state)._bActive = true; }
    static void PermissionBegin(TState& state) { Base(state).Begin(); }
    static void PermissionEnd(TState* state) {
      if (state) Base(*state).End();
    }
    // For ever: the state's Update, then one frame. It ignores the active flag and ends only
    // when stopped.
    static engine::Routine PermissionUpdate(TState& state) {
      for (;;) {
        Base(state).Update();
        co_await engine::NextFrame{};
      }
    }
    // Runs the state's Enter once as a nested sequence; the machine does not use it.
    static engine::Routine GetSequence(TState& state) { co_await state.Enter(); }

   private:
    static StateBase& Base(TState& state) { return static_cast<StateBase&>(state); }
  };

  virtual ~StateBase() = default;
  StateBase(const StateBase&) = delete;
  StateBase& operator=(const StateBase&) = delete;

  bool isActive() const { return _bActive; }
  TFsm* OwnerStateMachine() const { return _ownerStateMachine; }
  void Stop() { _bActive = false; }

  // The entry sequence, started right after Begin; the default finishes at once.
  virtual engine::Routine Enter() { co_return; }

 protected:
  StateBase() = default;

  virtual void Begin() {}
  // Once per frame from the update sequence, the first time inside the transition.
  virtual void Update() {}
  virtual void End() {}

  template <typename STATE>
  STATE* ChangeState() {
    return _ownerStateMachine->template Change<STATE>();
  }

  bool _bActive = false;

 private:
  TFsm* _ownerStateMachine = nullptr;
};

template <typename TFsm, typename TState>
class FsmBase : public StateBase<TFsm, TState>::Permission {
  using Access = typename StateBase<TFsm, TState>::Permission;

 public:
  FsmBase() = default;
  // The state sequences refer to the machine's states: they stop with it.
  virtual ~FsmBase() {
    UniqueCoroutineExtension::StopCoroutine(_componentCache, _coroutineSequence);
    UniqueCoroutineExtension::StopCoroutine(_componentCache, _updateSequence);
  }
  FsmBase(const FsmBase&) = delete;
  FsmBase& operator=(const FsmBase&) = delete;

  TState* GetCurrentState() const { return _currentState; }
  std::optional<std::type_index> GetStateType() const { return _currentStateType; }
  // The exact class of the current state, not its bases.
  template <typename T>
  bool IsState() const {
    return _currentStateType && *_currentStateType == std::type_index(typeid(T));
  }

  // Starts the machine on the component with STATE.
  template <typename STATE>
    requires std::derived_from<STATE, TState> && std::default_initializable<STATE>
  TFsm& Begin(engine::Behaviour* component) {
    _componentCache = component;
    Self().template ChangeState<STATE>(component);
    return Self();
  }

  template <typename STATE>
    requires std::derived_from<STATE, TState> && std::default_initializable<STATE>
  STATE* Change() {
    StopState(_currentStateType);
    return Self().template ChangeState<STATE>(_componentCache.Get());
  }

 protected:
  // The transition proper: end and stop the current state, make STATE current. A machine kind
  // hides it with its own, which then starts the new state's sequences.
  template <typename STATE>
  STATE* ChangeState(engine::Behaviour* /*component*/) {
    Access::PermissionEnd(_currentState);
    StopState(_currentStateType);
    SetCurrentState<STATE>();
    return static_cast<STATE*>(_currentState);
  }

  // Begins the current state and starts its entry and update sequences; the update
  // sequence's first step runs the state's first Update now.
  void ProcessSequence() {
    TState* state = _currentState;
    Access::PermissionBegin(*state);
    UniqueCoroutineExtension::StartCoroutine(_componentCache, _coroutineSequence, state->Enter());
    UniqueCoroutineExtension::StartCoroutine(_componentCache, _updateSequence, Access::PermissionUpdate(*state));
  }

  engine::Ref<engine::Behaviour> _componentCache;
  CoroutineBinderSlot _coroutineSequence;
  CoroutineBinderSlot _updateSequence;

 private:
  TFsm& Self() { return static_cast<TFsm&>(*this); }

  void StopState(const std::optional<std::type_index>& type) {
    if (type) {
      const auto it = _stateDic.find(*type);
      if (it != _stateDic.end() && it->second) it->second->Stop();
    }
    UniqueCoroutineExtension::StopCoroutine(_componentCache, _coroutineSequence);
    UniqueCoroutineExtension::StopCoroutine(_componentCache, _updateSequence);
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
  TState* _currentState = nullptr;
  std::unordered_map<std::type_index, std::unique_ptr<TState>> _stateDic;
};

}  // namespace Tavik
