#pragma once
#include "engine/core/Component.h"
#include "foundation/collections/Error.h"
#include "foundation/fsm2/FsmBase.h"

namespace Tavik {

template <typename OWNER>
class CustomFsm;

// A state of CustomFsm; Own is the machine's component, set at every entry before Begin.
template <typename OWNER>
class CustomFsmBase : public StateBase<CustomFsm<OWNER>, CustomFsmBase<OWNER>> {
 public:
  OWNER* Own() const { return _own.Get(); }
  void set_Own(OWNER* own) { _own = own; }

 protected:
  CustomFsmBase() = default;

 private:
  engine::Ref<OWNER> _own;
};

// The machine with an owner component: every transition starts the new state's sequences.
template <typename OWNER>
class CustomFsm : public FsmBase<CustomFsm<OWNER>, CustomFsmBase<OWNER>> {
  using Base = FsmBase<CustomFsm<OWNER>, CustomFsmBase<OWNER>>;

 public:
  CustomFsm() = default;
  explicit CustomFsm(OWNER* owner) : _owner(owner) {}

  OWNER* Owner() const { return _owner.Get(); }

 protected:
  // The base transition, then Own = the component (which must be an OWNER), then the new
  // state's Begin and sequences.
  template <typename STATE>
  STATE* ChangeState(engine::Behaviour* component) {
    STATE* state = Base::template ChangeState<STATE>(component);
    OWNER* own = nullptr;
    if (component) {
      own = dynamic_cast<OWNER*>(component);
      if (!own) throw InvalidCastException("The state machine's component is not of the owner type");
    }
    this->GetCurrentState()->set_Own(own);
    this->ProcessSequence();
    return state;
  }

 private:
  friend Base;
  engine::Ref<OWNER> _owner;
};

}  // namespace Tavik
