#pragma once
#include <map>

#include "services/ads/LocalFallbackAdNetwork.h"
#include "services/fake/CallLog.h"

namespace services {

// The fallback network for tests: start-up and loads end as scripted (default: success in the
// next frame), and every call is logged.
class FakeFallbackAdNetwork : public LocalFallbackAdNetwork {
 public:
  struct Script {
    bool succeeds = true;
    double delaySeconds = 0;
  };
  Script init;
  Script defaultLoad;
  std::map<std::string, Script> loads;  // by placement id
  // "Initialize <gameId> testMode=0|1", "Load <placement>"
  CallLog log;

  void Initialize(const std::string& gameId, bool testMode, FallbackInitListener* listener) override;
  void Load(const std::string& placementId, FallbackLoadListener* listener) override;

 protected:
  std::optional<InitFailure> InitOutcome(const std::string& gameId) override;
  double InitDelaySeconds() override;
  std::optional<LoadFailure> LoadOutcome(const std::string& placementId) override;
  double LoadDelaySeconds(const std::string& placementId) override;

 private:
  const Script& LoadScriptFor(const std::string& placementId) const;
};

}  // namespace services
