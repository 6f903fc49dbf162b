#pragma once
#include "services/fake/CallLog.h"
#include "services/platform/GameServices.h"

namespace services {

// The game-services back end for tests: start-up ends as scripted (default: success in the
// next frame); calls are logged as "Initialize <environment>".
class FakeGameServices : public GameServicesBackend {
 public:
  bool succeeds = true;
  std::string error = "scripted start-up failure";
  double delaySeconds = 0;
  CallLog log;

  std::shared_ptr<ServiceOperation> Initialize(const GameServicesOptions& options) override;
};

}  // namespace services
