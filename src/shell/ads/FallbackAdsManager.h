#pragma once
#include <string>

#include "foundation/singleton/SceneSingleton.h"
#include "services/ads/FallbackAdNetwork.h"

// The fallback ad network's four rewarded placements, preloaded once per run at the first entry
// of "Main"; a placement that fails to load shows the caution "cant_play_ad". Placed in "Main"
// and not kept. Placement ids are settings ("fallbackAds").
class FallbackAdsManager : public SceneSingleton<FallbackAdsManager>, public services::FallbackLoadListener {
 public:
  FallbackAdsManager();

  std::string AscensionRewarded;
  std::string QuestRewarded;
  std::string SuppliesRewarded;
  std::string OfflineRewarded;

  void Start() override;
  void LoadAd();

  void OnAdLoaded(const std::string& placementId) override;
  void OnAdFailedToLoad(const std::string& placementId, services::FallbackLoadError error,
                        const std::string& message) override;
};
