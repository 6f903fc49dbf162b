#pragma once
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"

// A manager placed in a scene by its layout and published when it wakes. It creates nothing and
// checks nothing. Ins() reads null once the published object is destroyed; a derived class with
// its own Awake that does not call this one leaves Ins() empty.
template <typename T>
class SceneSingleton : public engine::Behaviour {
 public:
  static T* Ins() { return _ins.Get(); }
  void Awake() override {
    RegisterReset();
    _ins = engine::FindObjectOfType<T>();
  }

 private:
  static void RegisterReset() {
    if (resetRegistered) return;
    resetRegistered = true;
    engine::StaticReset::Add([] { _ins.Reset(); });
  }
  static inline engine::Ref<T> _ins;
  static inline bool resetRegistered = false;
};
