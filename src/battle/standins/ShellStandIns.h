#pragma once
#include <string>

// What the battle needs of the application shell until the shell's managers exist. Each class
// is named for the manager it stands in for and is replaced by it, not kept beside it.

// The sound manager: remembers the music it was asked for, plays nothing.
class SoundStandIn {
 public:
  // The name of the last music asked for through ChangeBGM.
  static inline std::string currentBgm;

  static void PlaySFX(const std::string& name, bool loop = false, float pitch = 1);
  static void PlayNASFX(const std::string& name, bool loop = false, float pitch = 1);
  static void ChangeBGM(const std::string& name, bool isSmooth);
  static void DissolveBGMVolume(float endValue, float time);
  static void changeBGMVolume(float volume);
  static void changeSFXVolume(float volume);
};

// The app-lifecycle object's flag that the offline-reward start ran in this run of the app.
class GameManagerStandIn {
 public:
  static inline bool OpenedOfflineReward = false;
};

// The primary ad network: no ads load.
class PrimaryAdsStandIn {
 public:
  static inline bool isOfflineAdLoaded = false;
  static void Setup();
  // Asks for an ad of the purpose (an AdType value); none ever loads.
  static void LoadAd(int adType);
};
