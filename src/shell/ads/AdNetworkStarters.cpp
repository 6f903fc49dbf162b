/*
 * Makes each ad network's start-up call from a component hook; the fallback network alone gets
 * settings and a listener, and its two answers do no more than write a log line.
 */
#include "shell/ads/AdNetworkStarters.h"

#include "engine/device/Settings.h"
#include "engine/log/Debug.h"
#include "services/Services.h"

using services::Services;

void PrimaryAdsInit::Start() { Services::PrimaryAds().Initialize({}); }

// The settings are read once, at construction; whatever the two public fields hold when Start runs
// is what Initialize receives.
FallbackAdsInit::FallbackAdsInit()
    : GameId(engine::Settings::Current().fallbackAds.gameId), TestMode(engine::Settings::Current().fallbackAds.testMode) {}

void FallbackAdsInit::Start() { Services::FallbackAds().Initialize(GameId, TestMode, this); }

void FallbackAdsInit::OnInitializationComplete() { engine::Debug::Log("Fallback ad network: initialisation complete"); }

void FallbackAdsInit::OnInitializationFailed(services::FallbackInitError, const std::string&) {
  engine::Debug::Log("Fallback ad network: initialisation failed");
}

void PartnerAdsManager::Awake() { Services::PartnerAds().Initialize(); }
