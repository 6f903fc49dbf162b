#pragma once

// A value holder whose subscribers are told of changes by a notification sweep.
class ISceneSubject {
 public:
  virtual ~ISceneSubject() = default;
  // Removes every subscriber.
  virtual void UnsubscribeAll() = 0;
  // The owner's per-frame call (and an explicit notification).
  virtual void OnUpdate() = 0;
};

class SubjectBase : public ISceneSubject {
 public:
  void UnsubscribeAll() override {}
  void OnUpdate() override {}

 protected:
  // Called after a stored value changed; the notification policy of the concrete subject.
  virtual void ValueChanged() {}
};

// A value holder keyed by engine object, told of changes the same way.
class ISceneObservable {
 public:
  virtual ~ISceneObservable() = default;
  virtual void UnsubscribeAll() = 0;
  virtual void Notify() = 0;
};
