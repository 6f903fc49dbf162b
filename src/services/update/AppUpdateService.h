#pragma once
#include <memory>

#include "services/ServiceOperation.h"

namespace services {

enum class UpdateAvailability { Unknown, NotAvailable, Available };

// What the update check learned about the installed app.
struct AppUpdateInfo {
  UpdateAvailability availability = UpdateAvailability::Unknown;
  int availableVersion = 0;
};

enum class UpdateKind { Immediate, Flexible };

struct AppUpdateOptions {
  UpdateKind kind = UpdateKind::Immediate;
  bool allowAssetPackDeletion = false;
};

enum class UpdateOutcome { NotNeeded, Installed, Failed, Canceled };

// A running update; done when the update flow has ended, with how it ended.
class AppUpdateRequest : public ResultOperation<UpdateOutcome> {};

// The in-app update check: ask for the update information, then run an update with it.
class AppUpdateService {
 public:
  virtual ~AppUpdateService() = default;
  // Finishes in a later frame; successful with the information, or failed with the reason.
  virtual std::shared_ptr<ResultOperation<AppUpdateInfo>> RequestUpdateInfo() = 0;
  // Runs the update flow for info; done in a later frame.
  virtual std::shared_ptr<AppUpdateRequest> StartUpdate(const AppUpdateInfo& info, const AppUpdateOptions& options) = 0;
};

}  // namespace services
