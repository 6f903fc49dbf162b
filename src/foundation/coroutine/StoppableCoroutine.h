#pragma once
#include <memory>

#include "engine/routine/Routine.h"

// Wraps a sequence so that code can end it without reaching the engine: after Stop() the next
// step of the wrapper ends it.
class StoppableCoroutine : public engine::IEnumerator {
 public:
  explicit StoppableCoroutine(std::shared_ptr<engine::IEnumerator> generator) : generator(std::move(generator)) {}
  void Stop() { generator.reset(); }
  bool MoveNext() override { return generator && generator->MoveNext(); }
  // Reading the current value of a stopped wrapper is an invalid operation (throws).
  engine::YieldValue Current() const override;
  void Reset() override {
    if (generator) generator->Reset();
  }

 protected:
  std::shared_ptr<engine::IEnumerator> generator;
};

struct StoppableCoroutineExtensions {
  static std::shared_ptr<StoppableCoroutine> ToStoppable(std::shared_ptr<engine::IEnumerator> generator) {
    return std::make_shared<StoppableCoroutine>(std::move(generator));
  }
  static std::shared_ptr<StoppableCoroutine> ToStoppable(const engine::Routine& generator) {
    return ToStoppable(generator.AsEnumerator());
  }
};
