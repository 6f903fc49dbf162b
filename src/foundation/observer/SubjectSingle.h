#pragma once
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/collections/EqualityComparer.h"
#include "foundation/collections/OrderedMap.h"
#include "foundation/observer/Callback.h"
#include "foundation/observer/NotificationSweep.h"
#include "foundation/observer/ObserveBehaviour.h"
#include "foundation/observer/SubjectBase.h"

// A subject holding one value. Subscribers are ObserveBehaviours, each with its handlers,
// called from the last subscribed to the first with (owner, value).
template <typename T>
class SubjectSingleBase : public SubjectBase {
 public:
  using Handler = Callback<ObserveBehaviour*, const T&>;

  const T& Val() const { return _value; }
  // An equal value (the type's default equality) changes nothing and notifies nobody.
  void SetVal(const T& value) {
    if (DefaultEquals<T>(value, _value)) return;
    _value = value;
    ValueChanged();
  }

  // The same handler may be added twice.
  void Subscribe(ObserveBehaviour* owner, Handler handler) {
    auto [it, added] = subscribers.try_emplace(owner->GetInstanceID());
    if (added) it->second.owner = owner;
    it->second.handlers.push_back(std::move(handler));
  }
  // Empties the owner's handlers (its entry stays).
  void Unsubscribe(ObserveBehaviour* owner) {
    if (auto it = subscribers.find(owner->GetInstanceID()); it != subscribers.end()) it->second.handlers.clear();
  }
  void UnsubscribeAll() override { subscribers.clear(); }
  // Tells every live, active owner the current value.
  void OnUpdate() override {
    NotificationSweep(
        subscribers, [](const Entry& e) { return e.owner && e.owner->gameObject()->activeInHierarchy(); },
        [this](const Entry& e) {
          for (auto h = e.handlers.rbegin(); h != e.handlers.rend(); ++h) (*h)(e.owner.Get(), _value);
        });
  }

 protected:
  explicit SubjectSingleBase(T value = T{}) : _value(std::move(value)) {}

  struct Entry {
    engine::Ref<ObserveBehaviour> owner;
    std::vector<Handler> handlers;
  };

  T _value;
  OrderedMap<int, Entry> subscribers;  // by the owner's instance id, in subscription order
};

// Notifies at once on every change.
template <typename T>
class PlaneSubjectSingle : public SubjectSingleBase<T> {
 public:
  explicit PlaneSubjectSingle(T value = T{}) : SubjectSingleBase<T>(std::move(value)) {}

 protected:
  void ValueChanged() override { this->OnUpdate(); }
};

// At most one notification per frame, with the latest value, at the owner's per-frame call.
template <typename T>
class ThrottleSubjectSingle : public SubjectSingleBase<T> {
 public:
  explicit ThrottleSubjectSingle(T value = T{}) : SubjectSingleBase<T>(std::move(value)) {}
  void OnUpdate() override {
    if (!_isNotifyInNextFrame) return;
    SubjectSingleBase<T>::OnUpdate();
    _isNotifyInNextFrame = false;
  }

 protected:
  void ValueChanged() override { _isNotifyInNextFrame = true; }

 private:
  bool _isNotifyInNextFrame = false;
};

// Notifies at every per-frame call, changed or not.
template <typename T>
class UpdatingSubjectSingle : public SubjectSingleBase<T> {
 public:
  explicit UpdatingSubjectSingle(T value = T{}) : SubjectSingleBase<T>(std::move(value)) {}
};
