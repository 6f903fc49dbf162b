#pragma once
#include <string>

#include "services/fake/CallLog.h"
#include "services/update/AppUpdateService.h"

namespace services {

// A scriptable update check for tests. By default the information request succeeds with no
// update in the next frame and an update flow ends as NotNeeded in the next frame.
class FakeAppUpdateService : public AppUpdateService {
 public:
  struct Script {
    bool infoSucceeds = true;
    std::string infoError = "no connection";
    AppUpdateInfo info{UpdateAvailability::NotAvailable, 0};
    double infoDelaySeconds = 0;
    UpdateOutcome updateOutcome = UpdateOutcome::NotNeeded;
    double updateDelaySeconds = 0;
  };
  Script script;
  CallLog log;  // "RequestUpdateInfo", "StartUpdate immediate|flexible allowAssetPackDeletion=0|1"

  std::shared_ptr<ResultOperation<AppUpdateInfo>> RequestUpdateInfo() override;
  std::shared_ptr<AppUpdateRequest> StartUpdate(const AppUpdateInfo& info, const AppUpdateOptions& options) override;
};

}  // namespace services
