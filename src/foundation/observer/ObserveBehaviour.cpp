/*
 * Runs a component's bound subjects: Update drives the per-frame ones, Blink drives both lists,
 * and disabling empties both.
 */
#include "foundation/observer/ObserveBehaviour.h"

void ObserveBehaviour::Blink() {
  for (size_t i = 0; i < _plainSubscriptions.size(); ++i) _plainSubscriptions[i]->OnUpdate();
  for (size_t i = 0; i < _updateRequiredSubjects.size(); ++i) _updateRequiredSubjects[i]->OnUpdate();
}

void ObserveBehaviour::CacnelAllBroadcasts() {
  Cancel(_plainSubscriptions);
  Cancel(_updateRequiredSubjects);
}

void ObserveBehaviour::OnDisable() {
  // Bindings go first, so the OnDisabled hook already runs without them.
  CacnelAllBroadcasts();
  OnDisabled();
}

void ObserveBehaviour::Update() {
  // Indexing stays valid if a handler binds another subject and the vector grows.
  for (size_t i = 0; i < _updateRequiredSubjects.size(); ++i) _updateRequiredSubjects[i]->OnUpdate();
  OnUpdated();
}

void ObserveBehaviour::Cancel(std::vector<std::shared_ptr<ISceneSubject>>& subjects) {
  for (auto& s : subjects) s->UnsubscribeAll();
  subjects.clear();
}
