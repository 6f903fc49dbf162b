#pragma once
#include "services/update/AppUpdateService.h"

namespace services {

// The desktop build updates through its package, never from inside the game: the check always
// succeeds with no update available, and an update flow ends at once with nothing to do.
class LocalAppUpdateService : public AppUpdateService {
 public:
  std::shared_ptr<ResultOperation<AppUpdateInfo>> RequestUpdateInfo() override;
  std::shared_ptr<AppUpdateRequest> StartUpdate(const AppUpdateInfo& info, const AppUpdateOptions& options) override;
};

}  // namespace services
