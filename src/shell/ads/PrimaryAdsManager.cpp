/*
 * Creates an ad object for each AdType, loads it, and loads a rewarded ad again after each
 * showing. Setup fills the ad pointers; until then LoadAd loads nothing and ShowRewardedAd answers
 * false. The load flags follow the loaded and failedToLoad events of the four rewarded ads; the
 * two interstitials have no flag. isFirst is the gate: Start clears it and Setup sets it, so Start
 * must come before Setup, or the next Setup would create every ad again.
 */
#include "shell/ads/PrimaryAdsManager.h"

#include "engine/core/GameObject.h"
#include "engine/device/Settings.h"
#include "engine/log/Debug.h"
#include "services/ServiceDispatcher.h"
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
  // In test mode the unit id passed in is ignored, so all four rewarded purposes use rewardTestID.
  return Services::PrimaryAds().CreateRewardedAd(isTestMode ? rewardTestID : unitId);
}

std::shared_ptr<services::Ad> PrimaryAdsManager::CreateInterstitial(const std::string& unitId) const {
  return Services::PrimaryAds().CreateInterstitialAd(isTestMode ? InterstitialAdTestId : unitId);
}

void PrimaryAdsManager::Setup() {
  if (isFirst) return;
  // Each ad must be created before its LoadAd call, which finds it through AdOf; the other way
  // round LoadAd would only log its warning.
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
    // flag is a pointer to a member, so the same handlers serve all four flags: for suppliesAd
    // this sets isSuppliesRewardAdLoaded.
    if (self) self.Get()->*flag = true;
  });
  ad->failedToLoad.Add([self, flag](const services::AdError&) {
    engine::Debug::Log("로드 실패");
    if (self) self.Get()->*flag = false;
  });
}

std::shared_ptr<services::Ad> PrimaryAdsManager::AdOf(AdType type) const {
  switch (type) {
    case AdType::SuppliesReward: return suppliesAd;
    case AdType::QuestReward: return questRewardAd;
    case AdType::AscensionReward: return ascensionRewardAd;
    case AdType::OfflineReward: return offlineRewardAd;
    case AdType::QuestReward2: return questRewardAd2;
    case AdType::QuestRefresh: return questRefreshAd;
  }
  return nullptr;
}

void PrimaryAdsManager::LoadAd(AdType type) {
  request = services::AdRequest{};
  // The accepted range 0 to 5 is exactly the values of AdType; a 6 returns here without the
  // warning below, which is meant for a missing Setup.
  if (static_cast<int32_t>(type) < 0 || static_cast<int32_t>(type) > 5) return;
  std::shared_ptr<services::Ad> ad = AdOf(type);
  if (!ad) {
    engine::Debug::LogWarning("PrimaryAdsManager: ads are loaded only after Setup");
    return;
  }
  ad->Load(request);
}

void PrimaryAdsManager::ShowRewardedAd(AdType type, std::function<void(bool)> onClosed) {
  if (!onClosed) onClosed = [](bool) {};
  std::shared_ptr<services::Ad> ad = AdOf(type);
  // Null means Setup has not run or the type is outside the enum; the kind check turns away the
  // interstitial purposes, such as QuestRefresh.
  if (!ad || ad->kind() != services::AdKind::Rewarded) {
    engine::Debug::LogWarning("PrimaryAdsManager: no rewarded ad to show for purpose " +
                              std::to_string(static_cast<int32_t>(type)));
    // Posted rather than called, so the caller does not get its answer in the middle of its own
    // call.
    services::ServiceDispatcher::Post([onClosed] { onClosed(false); });
    return;
  }
  engine::Ref<PrimaryAdsManager> self = this;
  // The reload is skipped when the manager is gone, but onClosed still runs, so whoever waits for
  // the result gets it.
  ad->Show([self, type, onClosed](bool watched) {
    // The next bonus needs an ad of its own.
    if (self) self->LoadAd(type);
    onClosed(watched);
  });
}
