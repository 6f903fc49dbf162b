#pragma once
#include <memory>

#include "engine/core/Object.h"

namespace services {

// A listener handed to a service. When the listener is an engine object (a component) the
// handle reads null once it is destroyed, so a late callback is dropped instead of reaching
// freed memory. Any other listener must outlive the service's pending callbacks.
template <typename T>
class ListenerRef {
 public:
  ListenerRef() = default;
  explicit ListenerRef(T* listener) : ptr_(listener) {
    if (auto* object = dynamic_cast<engine::Object*>(listener)) token_ = object->token();
  }
  T* get() const {
    if (!ptr_ || (token_ && !token_->object)) return nullptr;
    return ptr_;
  }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<engine::ObjectToken> token_;
};

}  // namespace services
