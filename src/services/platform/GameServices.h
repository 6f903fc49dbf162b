#pragma once
#include <memory>
#include <string>

#include "services/ServiceOperation.h"

namespace services {

struct GameServicesOptions {
  std::string environment;  // the back end's environment name, a setting
};

// The game-services back end, started once with an environment name.
class GameServicesBackend {
 public:
  virtual ~GameServicesBackend() = default;
  // Finishes in a later frame; a routine may co_await it.
  virtual std::shared_ptr<ServiceOperation> Initialize(const GameServicesOptions& options) = 0;
};

}  // namespace services
