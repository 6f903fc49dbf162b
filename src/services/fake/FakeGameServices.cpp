/*
 * Logs the requested environment and returns an operation that a posted callback finishes. The
 * scripted ending is copied at the call, so later changes do not reach it.
 */
#include "services/fake/FakeGameServices.h"

#include "services/ServiceDispatcher.h"

namespace services {

std::shared_ptr<ServiceOperation> FakeGameServices::Initialize(const GameServicesOptions& options) {
  log.Add("Initialize " + options.environment);
  auto op = std::make_shared<ServiceOperation>();
  ServiceDispatcher::Post(
      [op, ok = succeeds, why = error] {
        if (ok)
          op->Succeed();
        else
          op->Fail(why);
      },
      delaySeconds);
  return op;
}

}  // namespace services
