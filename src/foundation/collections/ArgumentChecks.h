#pragma once
#include <type_traits>

#include "engine/core/Object.h"
#include "foundation/collections/Error.h"

// The null tests of the kit's query members: containers come as pointers where a member has a
// null behaviour of its own, and functions as anything callable (an empty std::function or a
// null function pointer counts as absent).
namespace kit_detail {

template <typename F>
bool IsNullCallable(const F& f) {
  if constexpr (requires { static_cast<bool>(f); }) {
    return !static_cast<bool>(f);
  } else {
    return false;
  }
}

template <typename F>
void RequireCallable(const F& f, const char* paramName) {
  if (IsNullCallable(f)) throw Error::ArgumentNull(paramName);
}

template <typename C>
C& RequireSource(C* c, const char* paramName) {
  if (!c) throw Error::ArgumentNull(paramName);
  return *c;
}

// A member without a null test of its own, given a null container.
template <typename C>
C& Deref(C* c) {
  if (!c) throw engine::NullReferenceError("Object reference not set to an instance of an object.");
  return *c;
}

}  // namespace kit_detail
