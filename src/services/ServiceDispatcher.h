#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace services {

// Delivers the platform services' callbacks on the main thread, in the input phase of a later
// frame than the call that caused them (never inside that call), once their delay of unscaled
// seconds has passed. Callbacks due in the same frame run in the order they are due, then in
// the order they were posted; each is guarded, so one that throws does not stop the others.
// Callbacks still waiting when the engine ends are dropped, as a crash would drop them.
class ServiceDispatcher final : public engine::EngineSystem {
 public:
  // Without a running engine the callback is dropped with an error.
  static void Post(std::function<void()> callback, double delaySeconds = 0);
  // Callbacks waiting in the running engine.
  static size_t Pending();

  void InputPhase() override;

 private:
  struct Entry {
    int notBeforeFrame;
    double dueTime;
    uint64_t order;
    std::function<void()> callback;
  };
  std::vector<Entry> entries_;
  uint64_t nextOrder_ = 0;
};

}  // namespace services
