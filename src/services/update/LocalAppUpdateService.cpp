/*
 * Answers both update calls with a fixed result posted through ServiceDispatcher, so the caller
 * holds the operation before it finishes; the posted lambda shares ownership and keeps it alive
 * until then.
 */
#include "services/update/LocalAppUpdateService.h"

#include "services/ServiceDispatcher.h"

namespace services {

std::shared_ptr<ResultOperation<AppUpdateInfo>> LocalAppUpdateService::RequestUpdateInfo() {
  auto op = std::make_shared<ResultOperation<AppUpdateInfo>>();
  ServiceDispatcher::Post([op] { op->Succeed(AppUpdateInfo{UpdateAvailability::NotAvailable, 0}); });
  return op;
}

std::shared_ptr<AppUpdateRequest> LocalAppUpdateService::StartUpdate(const AppUpdateInfo&, const AppUpdateOptions&) {
  auto op = std::make_shared<AppUpdateRequest>();
  ServiceDispatcher::Post([op] { op->Succeed(UpdateOutcome::NotNeeded); });
  return op;
}

}  // namespace services
