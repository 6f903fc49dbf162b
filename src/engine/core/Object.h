#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

// Thrown when code dereferences a handle whose object is gone; caught by the engine's guards.
class NullReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Object;

// Shared between an object and every handle to it: cleared the moment the object is destroyed.
struct ObjectToken {
  Object* object = nullptr;
};

// Base of everything the engine owns (game objects, components, assets): a name and a liveness token.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  virtual void set_name(std::string n) { name_ = std::move(n); }
  int GetInstanceID() const { return instanceId_; }
  // False from the moment Destroy was called on it (or its game object).
  bool IsAlive() const { return token_->object != nullptr; }
  const std::shared_ptr<ObjectToken>& token() const { return token_; }

 protected:
  friend struct HookCaller;
  // Marks the object dead for every handle; memory stays until the owner frees it.
  void MarkDead() { token_->object = nullptr; }

 private:
  std::string name_;
  std::shared_ptr<ObjectToken> token_;
  int instanceId_;
};

// A weak handle to an engine object. Its null test is true once the target is destroyed;
// dereferencing a dead handle throws NullReferenceError instead of touching freed memory.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* p) : ptr_(p), token_(p ? p->token() : nullptr) {}  // NOLINT: handles convert like pointers
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : ptr_(o.RawUnchecked()), token_(o.Token()) {}  // NOLINT

  T* Get() const { return alive() ? ptr_ : nullptr; }
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }
  explicit operator bool() const { return alive(); }
  bool operator==(std::nullptr_t) const { return !alive(); }
  template <typename U>
  bool operator==(const Ref<U>& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }

  // The stored pointer even when dead: only for identity comparisons and conversions.
  T* RawUnchecked() const { return ptr_; }
  const std::shared_ptr<ObjectToken>& Token() const { return token_; }
  void Reset() { ptr_ = nullptr; token_.reset(); }

  template <typename U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

 private:
  bool alive() const { return ptr_ && token_ && token_->object != nullptr; }
  T& Checked() const {
    if (!alive()) throw NullReferenceError("The object of type has been destroyed or was never set");
    return *ptr_;
  }
  T* ptr_ = nullptr;
  std::shared_ptr<ObjectToken> token_;
};

// Engine-style null test for raw pointers and handles alike.
template <typename T>
bool IsAlive(const Ref<T>& r) {
  return static_cast<bool>(r);
}
template <typename T>
bool IsAlive(const T* p) {
  return p && p->IsAlive();
}

}  // namespace engine
