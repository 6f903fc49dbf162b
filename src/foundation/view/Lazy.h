#pragma once
#include <functional>
#include <utility>

// A value holder that reports every read: a write marks it outdated, a read clears the mark and
// then calls UpdateCalled with the holder.
template <typename T>
class Lazy {
 public:
  Lazy(T value, std::function<void(Lazy&)> updatedCalled)
      : _value(std::move(value)), UpdateCalled(std::move(updatedCalled)) {}

  const T& Value() {
    IsOudated_ = false;
    if (UpdateCalled) UpdateCalled(*this);
    return _value;
  }
  void set_Value(T value) {
    _value = std::move(value);
    IsOudated_ = true;
  }
  // True from a write until the next read.
  bool IsOudated() const { return IsOudated_; }

 protected:
  T _value;
  std::function<void(Lazy&)> UpdateCalled;

 private:
  bool IsOudated_ = false;
};
