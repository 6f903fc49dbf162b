/*
 * Keeps the name of the last requested music and a few plain flags, while the other sound and ad
 * calls do nothing.
 */
#include "battle/standins/ShellStandIns.h"

#include "engine/core/StaticReset.h"

namespace {
// Runs during static initialisation, so the reset that restores these defaults is registered
// without an explicit call.
[[maybe_unused]] const bool kResetRegistered = [] {
  engine::StaticReset::Add([] {
    SoundStandIn::currentBgm.clear();
    GameManagerStandIn::OpenedOfflineReward = false;
    PrimaryAdsStandIn::isOfflineAdLoaded = false;
  });
  return true;
}();
}  // namespace

void SoundStandIn::PlaySFX(const std::string&, bool, float) {}
void SoundStandIn::PlayNASFX(const std::string&, bool, float) {}
void SoundStandIn::ChangeBGM(const std::string& name, bool) { currentBgm = name; }
void SoundStandIn::DissolveBGMVolume(float, float) {}
void SoundStandIn::changeBGMVolume(float) {}
void SoundStandIn::changeSFXVolume(float) {}

void PrimaryAdsStandIn::Setup() {}
void PrimaryAdsStandIn::LoadAd(int) {}
