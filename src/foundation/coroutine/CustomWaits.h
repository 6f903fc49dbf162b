#pragma once
#include <functional>
#include <memory>

#include "engine/routine/Routine.h"
#include "engine/time/Time.h"

// Waits until the frame after the one it was made in, whatever the time scale.
class WaitOneFrame : public engine::CustomYieldInstruction {
 public:
  WaitOneFrame() : _frame(engine::Time::frameCount) {}
  bool keepWaiting() override { return engine::Time::frameCount == _frame; }

 private:
  int _frame;
};

// Hands a completion action to callCallback at once and waits until it is called; Result() then
// holds the delivered value. The completion may safely come after the wait itself is gone.
template <typename TResult>
class WaitForCallback : public engine::CustomYieldInstruction {
 public:
  using Completion = std::function<void(TResult)>;
  explicit WaitForCallback(const std::function<void(Completion)>& callCallback) : state_(std::make_shared<State>()) {
    auto state = state_;
    callCallback([state](TResult result) {
      state->result = std::move(result);
      state->done = true;
    });
  }
  bool keepWaiting() override { return !state_->done; }
  const TResult& Result() const { return state_->result; }

 private:
  struct State {
    bool done = false;
    TResult result{};
  };
  std::shared_ptr<State> state_;
};
