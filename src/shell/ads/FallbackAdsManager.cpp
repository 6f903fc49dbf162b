/*
 * Copies the four placement ids from the settings at construction and, from Start, asks the
 * fallback network to load each of them with this object as the listener. The answers come back
 * per placement id: a success is only logged, a failure also raises a caution for the player.
 */
#include "shell/ads/FallbackAdsManager.h"

#include "engine/device/Settings.h"
#include "engine/log/Debug.h"
#include "services/Services.h"
#include "shell/lifecycle/GameManager.h"
#include "shell/ports/ShellDialogs.h"

FallbackAdsManager::FallbackAdsManager() {
  const auto& ids = engine::Settings::Current().fallbackAds;
  AscensionRewarded = ids.ascensionRewarded;
  QuestRewarded = ids.questRewarded;
  SuppliesRewarded = ids.suppliesRewarded;
  OfflineRewarded = ids.offlineRewarded;
}

void FallbackAdsManager::Start() {
  // The check is also false when there is no game manager, so the ads load in that case too.
  if (!GameManager::OfflineRewardOpened()) LoadAd();
}

void FallbackAdsManager::LoadAd() {
  auto& network = services::Services::FallbackAds();
  for (const std::string* placement : {&QuestRewarded, &SuppliesRewarded, &AscensionRewarded, &OfflineRewarded})
    network.Load(*placement, this);
}

void FallbackAdsManager::OnAdLoaded(const std::string& placementId) {
  engine::Debug::Log("Fallback ad loaded: " + placementId);
}

void FallbackAdsManager::OnAdFailedToLoad(const std::string& placementId, services::FallbackLoadError error,
                                          const std::string& message) {
  // Without current dialogs the caution is skipped and the log line is the only trace.
  if (ShellDialogs* dialogs = ShellDialogs::Current()) dialogs->OpenCautionBar("cant_play_ad");
  engine::Debug::Log("Fallback ad failed to load: " + placementId + " (" + services::ToString(error) + ") " + message);
}
