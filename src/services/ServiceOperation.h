#pragma once
#include <string>
#include <utility>

#include "engine/routine/Routine.h"

namespace services {

// A service request that finishes in a later frame. A routine waits for it with
// `co_await operation;` (the shared_ptr the service returned); others poll isDone().
class ServiceOperation : public engine::CustomYieldInstruction {
 public:
  bool isDone() const { return done_; }
  bool isSuccessful() const { return done_ && success_; }
  // Why it failed; empty on success.
  const std::string& error() const { return error_; }
  bool keepWaiting() override { return !done_; }

  // For the services that own the operation.
  void Succeed() { Finish(true, {}); }
  void Fail(std::string error) { Finish(false, std::move(error)); }

 private:
  void Finish(bool success, std::string error) {
    if (done_) return;
    done_ = true;
    success_ = success;
    error_ = std::move(error);
  }
  bool done_ = false;
  bool success_ = false;
  std::string error_;
};

// An operation with a result, valid once it succeeded.
template <typename T>
class ResultOperation : public ServiceOperation {
 public:
  const T& result() const { return result_; }
  void Succeed(T result) {
    if (isDone()) return;
    result_ = std::move(result);
    ServiceOperation::Succeed();
  }

 private:
  T result_{};
};

}  // namespace services
