#pragma once
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/collections/EqualityComparer.h"
#include "foundation/collections/OrderedMap.h"
#include "foundation/observer/Callback.h"
#include "foundation/observer/NotificationSweep.h"
#include "foundation/observer/SubjectBase.h"

// A value holder whose subscribers are engine objects, each with its handlers, called from the
// last subscribed to the first with the value.
template <typename T>
class ObservableBase : public ISceneObservable {
 public:
  using Handler = Callback<const T&>;

  const T& Val() const { return _value; }
  void SetVal(const T& value) {
    if (DefaultEquals<T>(value, _value)) return;
    _value = value;
    ValueChanged();
  }

  void Subscribe(engine::GameObject* owner, Handler handler) {
    auto [it, added] = _subscribers.try_emplace(owner->GetInstanceID());
    if (added) it->second.owner = owner;
    it->second.handlers.push_back(std::move(handler));
  }
  // Removes the first occurrence of that very handler.
  void Unsubscribe(engine::GameObject* owner, const Handler& handler) {
    auto it = _subscribers.find(owner->GetInstanceID());
    if (it == _subscribers.end()) return;
    auto& hs = it->second.handlers;
    if (auto h = std::find(hs.begin(), hs.end(), handler); h != hs.end()) hs.erase(h);
  }
  void Unsubscribe(engine::GameObject* owner) {
    if (auto it = _subscribers.find(owner->GetInstanceID()); it != _subscribers.end()) it->second.handlers.clear();
  }
  void UnsubscribeAll() override { _subscribers.clear(); }
  void Notify() override { Sweep(); }

 protected:
  explicit ObservableBase(T value = T{}) : _value(std::move(value)) {}
  virtual void ValueChanged() = 0;

  // Every live owner whose object is active in the hierarchy hears the value.
  void Sweep() {
    NotificationSweep(
        _subscribers, [](const Entry& e) { return e.owner && e.owner->activeInHierarchy(); },
        [this](const Entry& e) {
          for (auto h = e.handlers.rbegin(); h != e.handlers.rend(); ++h) (*h)(_value);
        });
  }

  struct Entry {
    engine::Ref<engine::GameObject> owner;
    std::vector<Handler> handlers;
  };

  T _value;
  OrderedMap<int, Entry> _subscribers;
};

// Notifies at once on every change.
template <typename T>
class PlainObservable : public ObservableBase<T> {
 public:
  explicit PlainObservable(T value = T{}) : ObservableBase<T>(std::move(value)) {}

 protected:
  void ValueChanged() override { this->Notify(); }
};

// Notifies at the owner's next per-frame call after a change.
template <typename T>
class UpdateObservable : public ObservableBase<T> {
 public:
  explicit UpdateObservable(T value = T{}) : ObservableBase<T>(std::move(value)) {}
  void Notify() override {
    if (!_isNotifyInNextFrame) return;
    this->Sweep();
    _isNotifyInNextFrame = false;
  }

 protected:
  void ValueChanged() override { _isNotifyInNextFrame = true; }

 private:
  bool _isNotifyInNextFrame = false;
};
