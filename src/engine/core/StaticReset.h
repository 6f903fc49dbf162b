#pragma once
#include <functional>

namespace engine {

// Per-type statics (singleton instances, caches) register a reset here; a new Engine runs them
// all, so one test's statics never leak into the next.
class StaticReset {
 public:
  static void Add(std::function<void()> reset);
  static void RunAll();
};

}  // namespace engine
