#pragma once
#include <optional>
#include <string>

#include "services/ads/FallbackAdNetwork.h"

namespace services {

// The fallback network on the desktop: it starts after a short delay and every placement loads
// after a short delay. Nothing is ever shown.
class LocalFallbackAdNetwork : public FallbackAdNetwork {
 public:
  // Unscaled seconds until the listeners hear back.
  static constexpr double kInitDelaySeconds = 0.25;
  static constexpr double kLoadDelaySeconds = 0.5;

  void Initialize(const std::string& gameId, bool testMode, FallbackInitListener* listener) override;
  void Load(const std::string& placementId, FallbackLoadListener* listener) override;

 protected:
  struct InitFailure {
    FallbackInitError error;
    std::string message;
  };
  struct LoadFailure {
    FallbackLoadError error;
    std::string message;
  };
  // How calls end: nothing for success. The local network always succeeds.
  virtual std::optional<InitFailure> InitOutcome(const std::string& gameId);
  virtual double InitDelaySeconds();
  virtual std::optional<LoadFailure> LoadOutcome(const std::string& placementId);
  virtual double LoadDelaySeconds(const std::string& placementId);
};

}  // namespace services
