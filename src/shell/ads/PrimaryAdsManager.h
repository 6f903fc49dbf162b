#pragma once
#include <functional>
#include <memory>
#include <string>

#include "foundation/singleton/SceneSingleton.h"
#include "services/ads/PrimaryAdNetwork.h"
#include "shell/ads/AdType.h"

// The primary ad network: one ad object per purpose, created and loaded once per run at the
// first entry of "Main", with the load flags the offline-reward sequence reads. The reward
// dialogs show the rewarded ads and pay their bonus only for an ad watched to the end. Placed in
// the title scene and kept for the whole run. Unit ids are settings ("primaryAds").
class PrimaryAdsManager : public SceneSingleton<PrimaryAdsManager> {
 public:
  PrimaryAdsManager();

  bool isTestMode = false;  // every ad object uses the test unit id of its kind
  std::string rewardTestID;
  std::string InterstitialAdTestId;
  std::string suppliesRewardId;
  std::string questRewardId;
  std::string ascensionRewardId;
  std::string offlineRewardId;
  std::string questRefreshRewardId;
  std::string questRefreshReward2Id;

  bool isOfflineAdLoaded = false;
  bool isSuppliesRewardAdLoaded = false;
  bool isQuestRewardAdLoaded = false;
  bool isAscensionRewardAdLoaded = false;
  // Setup has run in this run of the app.
  bool isFirst = false;

  // Called at every start of "Main"; only the first call of a run creates and loads the ads.
  void Setup();
  // Loads the ad of that purpose again with a new request; a value outside the enum loads nothing.
  void LoadAd(AdType type);
  // Shows the rewarded ad of that purpose and loads the next one; onClosed runs in a later frame
  // with whether the ad was watched to the end (false when none was loaded or the purpose has no
  // rewarded ad).
  void ShowRewardedAd(AdType type, std::function<void(bool watched)> onClosed);

  void Awake() override;
  void Start() override;

 private:
  std::shared_ptr<services::Ad> CreateRewarded(const std::string& unitId) const;
  std::shared_ptr<services::Ad> CreateInterstitial(const std::string& unitId) const;
  void Subscribe(const std::shared_ptr<services::Ad>& ad, bool PrimaryAdsManager::*flag);
  std::shared_ptr<services::Ad> AdOf(AdType type) const;

  std::shared_ptr<services::Ad> suppliesAd;
  std::shared_ptr<services::Ad> questRewardAd;
  std::shared_ptr<services::Ad> questRewardAd2;
  std::shared_ptr<services::Ad> questRefreshAd;
  std::shared_ptr<services::Ad> ascensionRewardAd;
  std::shared_ptr<services::Ad> offlineRewardAd;
  services::AdRequest request;
  bool duplicate_ = false;
};
