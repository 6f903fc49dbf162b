#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/collections/OrderedMap.h"
#include "foundation/observer/SubjectBase.h"
#include "foundation/reuse/ObjectManager.h"

template <typename T>
class PlaneSubjectSingle;
template <typename T>
class ThrottleSubjectSingle;
template <typename T>
class UpdatingSubjectSingle;
template <typename T>
class PlaneSubjectList;

// Base of the subject-observing component: the hooks it drives, and pops from the template pool.
class ObserveBehaviourCore : public engine::Behaviour {
 public:
  // An active object of the template from the ObjectManager (taken on first use).
  template <typename T>
  T* Pop(T* template_) {
    if (!_poolManager) _poolManager = ObjectManager::Ins();
    return _poolManager ? _poolManager->Pop(template_, true) : nullptr;
  }

 private:
  static inline engine::Ref<ObjectManager> _poolManager;
};

// A screen object's component that owns its bindings to subjects: it calls a bound handler at
// once with the current value, drives the per-frame subjects from its Update, and drops every
// binding when its object is disabled (re-enabling does not restore them: bind again).
class ObserveBehaviour : public ObserveBehaviourCore {
 public:
  // Each Bind returns the behaviour, so binds can be chained.
  template <typename T, typename H>
  ObserveBehaviour& Bind(const std::shared_ptr<PlaneSubjectSingle<T>>& subject, H handler) {
    _plainSubscriptions.push_back(subject);
    return SubscribeSingle(*subject, typename PlaneSubjectSingle<T>::Handler(std::move(handler)));
  }
  template <typename T, typename H>
  ObserveBehaviour& Bind(const std::shared_ptr<ThrottleSubjectSingle<T>>& subject, H handler, bool IsValueChanged = true) {
    (void)IsValueChanged;
    _updateRequiredSubjects.push_back(subject);
    return SubscribeSingle(*subject, typename ThrottleSubjectSingle<T>::Handler(std::move(handler)));
  }
  template <typename T, typename H>
  ObserveBehaviour& Bind(const std::shared_ptr<UpdatingSubjectSingle<T>>& subject, H handler, bool IsValueChanged = true) {
    (void)IsValueChanged;
    _updateRequiredSubjects.push_back(subject);
    return SubscribeSingle(*subject, typename UpdatingSubjectSingle<T>::Handler(std::move(handler)));
  }
  template <typename T, typename H>
  ObserveBehaviour& Bind(const std::shared_ptr<PlaneSubjectList<T>>& subject, H listHandler,
                         typename PlaneSubjectList<T>::SingleHandler dirtyHandler = {}) {
    _plainSubscriptions.push_back(subject);
    typename PlaneSubjectList<T>::CollectionHandler onList(std::move(listHandler));
    subject->Subscribe(this, onList, dirtyHandler);
    onList(subject->Val());
    return *this;
  }

  // Notifies every bound subject now: the plain ones, then the per-frame ones.
  void Blink();
  // Drops every binding (UnsubscribeAll of each bound subject) without the OnDisabled hook.
  void CacnelAllBroadcasts();

  void OnDisable() override;
  void Update() override;

 protected:
  virtual void OnDisabled() {}
  virtual void OnUpdated() {}

  OrderedMap<int, std::function<void()>> _eventToAction;  // UI event id to callback

 private:
  template <typename S, typename H>
  ObserveBehaviour& SubscribeSingle(S& subject, H handler) {
    subject.Subscribe(this, handler);
    handler(this, subject.Val());
    return *this;
  }
  static void Cancel(std::vector<std::shared_ptr<ISceneSubject>>& subjects);

  std::vector<std::shared_ptr<ISceneSubject>> _updateRequiredSubjects;
  std::vector<std::shared_ptr<ISceneSubject>> _plainSubscriptions;
};

// The subject templates need ObserveBehaviour complete; including them here lets either header
// be included first.
#include "foundation/observer/SubjectCollection.h"
#include "foundation/observer/SubjectSingle.h"
