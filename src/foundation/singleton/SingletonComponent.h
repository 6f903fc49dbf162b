#pragma once
#include <memory>

// A plain object made by its parameterless constructor on first use. No lock.
template <typename T>
class SingletonComponent {
 public:
  static T& Instance() {
    if (!instance) instance = std::make_unique<T>();
    return *instance;
  }

 private:
  static inline std::unique_ptr<T> instance;
};
