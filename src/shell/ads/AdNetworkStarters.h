#pragma once
#include <string>

#include "engine/core/Component.h"
#include "services/ads/FallbackAdNetwork.h"

// The components that start the ad networks, each once per instance: the primary and the
// fallback network on their first frame, the third network when it wakes. Nothing waits for a
// start-up to end before loading ads.

class PrimaryAdsInit : public engine::Behaviour {
 public:
  void Start() override;
};

class FallbackAdsInit : public engine::Behaviour, public services::FallbackInitListener {
 public:
  // Game id and test mode from the settings ("fallbackAds").
  FallbackAdsInit();

  std::string GameId;
  bool TestMode = false;

  void Start() override;
  void OnInitializationComplete() override;
  void OnInitializationFailed(services::FallbackInitError error, const std::string& message) override;
};

class PartnerAdsManager : public engine::Behaviour {
 public:
  void Awake() override;
};
