#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/singleton/SingletonObject.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// The game's music and sound effects: one looping music source, five effect sources reused by
// a fixed rule, and one source of its own for normal-attack hits and shots, so those never take
// an effect source. Clips are loaded by name at each request. The volumes live in the
// preferences "volumeBGM" and "volumeSFX"; the player record's switches are turned into volumes
// by its callers. Reached through Ins() and kept for the whole run.
class SoundManager : public SingletonObject<SoundManager> {
 public:
  using CallBack = std::function<void()>;

  static constexpr const char* kVolumeBgmKey = "volumeBGM";
  static constexpr const char* kVolumeSfxKey = "volumeSFX";

  int32_t audioSourceCount = 5;
  int32_t normalAttackaudioSourceCount = 1;
  std::string bgmPath = "Sounds/Bgm/";
  std::string sfxPath = "Sounds/Sfx/";
  // The music last asked for, also when it had no clip.
  std::string currentBgm;
  // Rate of a smooth music change, per second of game time: it ends after 1 / ChangingSpeed s.
  float ChangingSpeed = 1;

  // Sets up the sources once, when the singleton base adds the component.
  void OnEnable() override;
  // Acts only while a smooth music change runs.
  void Update() override;

  void PlaySFX(const std::string& name, bool loop = false, float pitch = 1);
  void PlayNASFX(const std::string& name, bool loop = false, float pitch = 1);
  // Stops the effect sources (never the normal-attack one) whose clip bears the name.
  void StopSFXByName(const std::string& name);
  // A name without a clip keeps the old music playing; currentBgm takes the name anyway.
  // The callback is kept but never called.
  void ChangeBGM(const std::string& name, bool isSmooth = false, CallBack callback = {});
  void StopBGM();
  void SetPitch(float pitch);
  // Stores the volume and applies it to the music source.
  void changeBGMVolume(float volume);
  // Tweens the music source's volume linearly over `time` seconds of game time; nothing stored.
  void DissolveBGMVolume(float endValue, float time);
  // Stores the volume and applies it to every effect and normal-attack source.
  void changeSFXVolume(float volume);

 private:
  static size_t PickSource(const std::vector<engine::Ref<engine::AudioSource>>& sources);
  void PlayOn(const std::vector<engine::Ref<engine::AudioSource>>& sources, const std::string& name, bool loop,
              float pitch);

  engine::Ref<engine::AudioSource> BGMsource;
  std::vector<engine::Ref<engine::AudioSource>> SFXsource;
  std::vector<engine::Ref<engine::AudioSource>> NA_SFXsource;
  CallBack BGMendCallBack;
  engine::AudioClip* changeClip = nullptr;  // owned by the audio system for the whole run
  bool isChanging = false;
  float startTime = 0;
  bool sourcesReady_ = false;
};
