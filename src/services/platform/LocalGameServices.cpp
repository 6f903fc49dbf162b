/*
 * Returns the operation unsettled and lets a posted closure succeed or fail it; the closure owns
 * copies of the operation pointer and environment name, so it needs neither options nor this
 * object.
 */
#include "services/platform/LocalGameServices.h"

#include "engine/log/Debug.h"
#include "services/ServiceDispatcher.h"

namespace services {

std::shared_ptr<ServiceOperation> LocalGameServices::Initialize(const GameServicesOptions& options) {
  auto op = std::make_shared<ServiceOperation>();
  ServiceDispatcher::Post([op, environment = options.environment] {
    if (environment.empty()) return op->Fail("no environment name was given");
    engine::Debug::Log("Services: game services started in environment '" + environment + "'");
    op->Succeed();
  });
  return op;
}

}  // namespace services
