#pragma once
#include "services/platform/GameServices.h"

namespace services {

// On the desktop the back end starts in the next frame for any named environment; an empty
// name fails.
class LocalGameServices : public GameServicesBackend {
 public:
  std::shared_ptr<ServiceOperation> Initialize(const GameServicesOptions& options) override;
};

}  // namespace services
