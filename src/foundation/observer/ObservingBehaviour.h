#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/observer/Observable.h"

class ObservingBehaviourCore : public engine::Behaviour {};

// A component that owns bindings to observables under its engine object: a bound handler is
// called at once with the current value, the per-frame observables are driven from its Update,
// and every binding is dropped when its object is disabled.
class ObservingBehaviour : public ObservingBehaviourCore {
 public:
  template <typename T, typename H>
  ObservingBehaviour& Bind(const std::shared_ptr<PlainObservable<T>>& observable, H handler) {
    _plainSubscriptions.push_back(observable);
    return Subscribe(*observable, typename PlainObservable<T>::Handler(std::move(handler)));
  }
  template <typename T, typename H>
  ObservingBehaviour& Bind(const std::shared_ptr<UpdateObservable<T>>& observable, H handler) {
    _everyUpdateSubscriptions.push_back(observable);
    return Subscribe(*observable, typename UpdateObservable<T>::Handler(std::move(handler)));
  }
  // Drops every binding without the OnDisabled hook.
  void CacnelAllBroadcast();

  void OnDisable() override;
  void Update() override;

 protected:
  virtual void OnDisabled() {}
  virtual void OnUpdate() {}

 private:
  template <typename O, typename H>
  ObservingBehaviour& Subscribe(O& observable, H handler) {
    observable.Subscribe(gameObject(), handler);
    handler(observable.Val());
    return *this;
  }
  static void Cancel(std::vector<std::shared_ptr<ISceneObservable>>& list);

  std::vector<std::shared_ptr<ISceneObservable>> _everyUpdateSubscriptions;
  std::vector<std::shared_ptr<ISceneObservable>> _plainSubscriptions;
};
