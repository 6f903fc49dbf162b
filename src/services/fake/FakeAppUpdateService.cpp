/*
 * Answers update requests from the public script: each call is logged, gets a fresh operation and
 * posts its result with the scripted delay. The script's values are copied at the call, so later
 * edits affect only later requests.
 */
#include "services/fake/FakeAppUpdateService.h"

#include "services/ServiceDispatcher.h"

namespace services {

std::shared_ptr<ResultOperation<AppUpdateInfo>> FakeAppUpdateService::RequestUpdateInfo() {
  log.Add("RequestUpdateInfo");
  auto op = std::make_shared<ResultOperation<AppUpdateInfo>>();
  ServiceDispatcher::Post(
      [op, s = script] {
        if (s.infoSucceeds)
          op->Succeed(s.info);
        else
          op->Fail(s.infoError);
      },
      script.infoDelaySeconds);
  return op;
}

// The info passed in plays no part, and the operation ends through Succeed whatever updateOutcome
// holds.
std::shared_ptr<AppUpdateRequest> FakeAppUpdateService::StartUpdate(const AppUpdateInfo&,
                                                                  const AppUpdateOptions& options) {
  log.Add(std::string("StartUpdate ") + (options.kind == UpdateKind::Immediate ? "immediate" : "flexible") +
          " allowAssetPackDeletion=" + (options.allowAssetPackDeletion ? "1" : "0"));
  auto op = std::make_shared<AppUpdateRequest>();
  ServiceDispatcher::Post([op, outcome = script.updateOutcome] { op->Succeed(outcome); }, script.updateDelaySeconds);
  return op;
}

}  // namespace services
