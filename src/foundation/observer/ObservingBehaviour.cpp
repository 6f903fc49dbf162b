/*
 * Drives per-frame observables from Update and drops all bindings on disable, before the
 * OnDisabled hook.
 */
#include "foundation/observer/ObservingBehaviour.h"

void ObservingBehaviour::CacnelAllBroadcast() {
  Cancel(_plainSubscriptions);
  Cancel(_everyUpdateSubscriptions);
}

void ObservingBehaviour::OnDisable() {
  CacnelAllBroadcast();
  OnDisabled();
}

void ObservingBehaviour::Update() {
  // An UpdateObservable unchanged since its last sweep returns at once here.
  for (size_t i = 0; i < _everyUpdateSubscriptions.size(); ++i) _everyUpdateSubscriptions[i]->Notify();
  OnUpdate();
}

void ObservingBehaviour::Cancel(std::vector<std::shared_ptr<ISceneObservable>>& list) {
  for (auto& o : list) o->UnsubscribeAll();
  list.clear();
}
