/*
 * Plays music on one looping source and effects on two pools that share one path: PlaySFX and
 * PlayNASFX hand their pool to PlayOn, which asks PickSource for a source and loads the clip by
 * name. A smooth music change spans frames: ChangeBGM keeps the clip and the start time and raises
 * isChanging, then Update fades the old music and swaps the clip. OnEnable must have run before
 * the music calls, which use BGMsource untested.
 */
#include "shell/sound/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

using engine::AudioSource;
using engine::Preferences;

namespace {
AudioSource* AddSource(engine::GameObject* go, float volume) {
  auto* source = go->AddComponent<AudioSource>();
  source->playOnAwake = false;
  source->volume = volume;
  return source;
}
}  // namespace

void SoundManager::OnEnable() {
  // Enabling the component again must not add a second set of sources.
  if (sourcesReady_) return;
  sourcesReady_ = true;
  const float bgmVolume = Preferences::GetFloat(kVolumeBgmKey, 1);
  BGMsource = AddSource(gameObject(), bgmVolume);
  BGMsource->loop = true;
  const float sfxVolume = Preferences::GetFloat(kVolumeSfxKey, 1);
  for (int32_t i = 0; i < audioSourceCount; ++i) SFXsource.emplace_back(AddSource(gameObject(), sfxVolume));
  for (int32_t i = 0; i < normalAttackaudioSourceCount; ++i)
    NA_SFXsource.emplace_back(AddSource(gameObject(), sfxVolume));
}

void SoundManager::Update() {
  if (!isChanging) return;
  // Read anew each frame, so a volume stored during the fade counts at once. At ChangingSpeed 2,
  // 0.25 s in, t is 0.5 and the music plays at half the stored volume; once t passes 1, after 0.5
  // s, the new clip starts at the full stored volume.
  const float stored = Preferences::GetFloat(kVolumeBgmKey, 1);
  const float t = static_cast<float>(engine::Time::time - startTime) * ChangingSpeed;
  BGMsource->volume = engine::Mathf::Lerp(stored, 0, t);
  if (t <= 1) return;
  isChanging = false;
  BGMsource->volume = stored;
  BGMsource->set_clip(changeClip);
  BGMsource->Play();
}

// An idle source is taken at once; otherwise the non-looping one furthest through its clip is cut
// off. At 0.2 s of 1 s and 0.9 s of 3 s the shares are 0.2 and 0.3, so the second is taken. Index
// 0 is the answer when no source qualifies, so the caller must rule out an empty list.
size_t SoundManager::PickSource(const std::vector<engine::Ref<AudioSource>>& sources) {
  size_t best = 0;
  float bestProgress = 0;
  for (size_t i = 0; i < sources.size(); ++i) {
    const AudioSource& s = *sources[i];
    if (!s.isPlaying()) return i;
    const float length = s.clip() ? s.clip()->length() : 0;
    const float progress = length > 0 ? s.time() / length : 0;
    if (progress > bestProgress && !s.loop) {
      bestProgress = progress;
      best = i;
    }
  }
  return best;
}

void SoundManager::PlayOn(const std::vector<engine::Ref<AudioSource>>& sources, const std::string& name, bool loop,
                          float pitch) {
  if (sources.empty()) return;
  AudioSource& source = *sources[PickSource(sources)];
  source.loop = loop;
  source.pitch = pitch;
  source.set_clip(engine::AudioClip::Load(sfxPath + name));
  source.Play();
}

void SoundManager::PlaySFX(const std::string& name, bool loop, float pitch) { PlayOn(SFXsource, name, loop, pitch); }

void SoundManager::PlayNASFX(const std::string& name, bool loop, float pitch) {
  PlayOn(NA_SFXsource, name, loop, pitch);
}

void SoundManager::StopSFXByName(const std::string& name) {
  for (auto& source : SFXsource)
    if (source->clip() && source->clip()->name() == name) source->Stop();
}

void SoundManager::ChangeBGM(const std::string& name, bool isSmooth, CallBack callback) {
  currentBgm = name;
  BGMendCallBack = std::move(callback);
  changeClip = nullptr;
  changeClip = engine::AudioClip::Load(bgmPath + name);
  if (!changeClip) return;
  if (!isSmooth) {
    BGMsource->set_clip(changeClip);
    BGMsource->Play();
    return;
  }
  startTime = static_cast<float>(engine::Time::time);
  isChanging = true;
}

void SoundManager::StopBGM() { BGMsource->Stop(); }

void SoundManager::SetPitch(float pitch) { BGMsource->pitch = pitch; }

void SoundManager::changeBGMVolume(float volume) {
  Preferences::SetFloat(kVolumeBgmKey, volume);
  BGMsource->volume = volume;
}

void SoundManager::DissolveBGMVolume(float endValue, float time) {
  engine::Tween::Volume(BGMsource.Get(), endValue, time)->SetEase(engine::Ease::Linear);
}

void SoundManager::changeSFXVolume(float volume) {
  Preferences::SetFloat(kVolumeSfxKey, volume);
  for (auto& source : SFXsource) source->volume = volume;
  for (auto& source : NA_SFXsource) source->volume = volume;
}
