#include "shell/ads/PrimaryAdsManager.h"

#include "engine/core/GameObject.h"
#include "engine/device/Settings.h"
#include "engine/log/Debug.h"
#include "services/Services.h"
#include "shell/lifecycle/KeptManager.h"

using services::Services;

PrimaryAdsManager::PrimaryAdsManager() {
  const auto& ids = engine::Settings::Current().primaryAds;
  isTestMode = ids.testMode;
  rewardTestID = ids.rewardTestId;
  InterstitialAdTestId = ids.interstitialTestId;
  suppliesRewardId = ids.suppliesRewardId;
  questRewardId = ids.questRewardId;
  ascensionRewardId = ids.ascensionRewardId;
  offlineRewardId = ids.offlineRewardId;
  questRefreshRewardId = ids.questRefreshRewardId;
  questRefreshReward2Id = ids.questRefreshReward2Id;
}

void PrimaryAdsManager::Awake() {
  SceneSingleton::Awake();
  duplicate_ = DiscardIfDuplicate(this, Ins());
}

void PrimaryAdsManager::Start() {
  isFirst = false;
  Services::PrimaryAds().Initialize({});
  engine::DontDestroyOnLoad(gameObject());
}

std::shared_ptr<services::Ad> PrimaryAdsManager::CreateRewarded(const std::string& unitId) const {
  return Services::PrimaryAds().CreateRewardedAd(isTestMode ? rewardTestID : unitId);
}

std::shared_ptr<services::Ad> PrimaryAdsManager::CreateInterstitial(const std::string& unitId) const {
  return Services::PrimaryAds().CreateInterstitialAd(isTestMode ? InterstitialAdTestId : unitId);
}

void PrimaryAdsManager::Setup() {
  if (isFirst) return;
  offlineRewardAd = CreateRewarded(offlineRewardId);
  LoadAd(AdType::OfflineReward);
  suppliesAd = CreateRewarded(suppliesRewardId);
  LoadAd(AdType::SuppliesReward);
  questRefreshAd = CreateInterstitial(questRefreshRewardId);
  LoadAd(AdType::QuestRefresh);
  questRewardAd2 = CreateInterstitial(questRefreshReward2Id);
  LoadAd(AdType::QuestReward2);
  questRewardAd = CreateRewarded(questRewardId);
  LoadAd(AdType::QuestReward);
  ascensionRewardAd = CreateRewarded(ascensionRewardId);
  LoadAd(AdType::AscensionReward);
  Subscribe(suppliesAd, &PrimaryAdsManager::isSuppliesRewardAdLoaded);
  Subscribe(questRewardAd, &PrimaryAdsManager::isQuestRewardAdLoaded);
  Subscribe(ascensionRewardAd, &PrimaryAdsManager::isAscensionRewardAdLoaded);
  Subscribe(offlineRewardAd, &PrimaryAdsManager::isOfflineAdLoaded);
  isFirst = true;
}

// The handlers reach the manager through a handle: an answer after its end is dropped.
void PrimaryAdsManager::Subscribe(const std::shared_ptr<services::Ad>& ad, bool PrimaryAdsManager::*flag) {
  engine::Ref<PrimaryAdsManager> self = this;
  ad->loaded.Add([self, flag] {
    engine::Debug::Log("로드 완료");
    if (self) self.Get()->*flag = true;
  });
  ad->failedToLoad.Add([self, flag](const services::AdError&) {
    engine::Debug::Log("로드 실패");
    if (self) self.Get()->*flag = false;
  });
}

void PrimaryAdsManager::LoadAd(AdType type) {
  request = services::AdRequest{};
  std::shared_ptr<services::Ad> ad;
  switch (type) {
    case AdType::SuppliesReward: ad = suppliesAd; break;
    case AdType::QuestReward: ad = questRewardAd; break;
    case AdType::AscensionReward: ad = ascensionRewardAd; break;
    case AdType::OfflineReward: ad = offlineRewardAd; break;
    case AdType::QuestReward2: ad = questRewardAd2; break;
    case AdType::QuestRefresh: ad = questRefreshAd; break;
    default: return;
  }
  if (!ad) {
    engine::Debug::LogWarning("PrimaryAdsManager: ads are loaded only after Setup");
    return;
  }
  ad->Load(request);
}
