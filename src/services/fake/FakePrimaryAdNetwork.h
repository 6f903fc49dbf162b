#pragma once
#include <map>
#include <vector>

#include "services/ads/LocalPrimaryAdNetwork.h"
#include "services/fake/CallLog.h"

namespace services {

// The primary network for tests: loads end as scripted per unit id (default: loaded after
// defaultDelaySeconds), and every call is logged.
class FakePrimaryAdNetwork : public LocalPrimaryAdNetwork {
 public:
  struct LoadScript {
    bool succeeds = true;
    double delaySeconds = 0;
    AdError error{3, "no fill"};
  };
  struct ShowScript {
    bool watched = true;
    double seconds = 0;
  };
  // Unit ids without a script of their own.
  LoadScript defaultLoad;
  std::map<std::string, LoadScript> loads;
  ShowScript defaultShow;
  std::map<std::string, ShowScript> shows;
  // "Initialize", "CreateRewardedAd <unit>", "CreateInterstitialAd <unit>", "Load <unit>",
  // "Show <unit>" (only for an ad that was loaded)
  CallLog log;
  // Every ad object created, in order.
  std::vector<std::weak_ptr<Ad>> created;

  void Initialize(std::function<void()> onComplete) override;
  std::shared_ptr<Ad> CreateRewardedAd(const std::string& unitId) override;
  std::shared_ptr<Ad> CreateInterstitialAd(const std::string& unitId) override;

 protected:
  std::optional<AdError> LoadOutcome(const std::string& unitId) override;
  double LoadDelaySeconds(const std::string& unitId) override;
  void OnLoadRequested(const Ad& ad) override;
  bool ShowWatched(const std::string& unitId) override;
  double ShowSeconds(const std::string& unitId) override;
  void OnShowRequested(const Ad& ad) override;

 private:
  const LoadScript& ScriptFor(const std::string& unitId) const;
  const ShowScript& ShowScriptFor(const std::string& unitId) const;
};

}  // namespace services
