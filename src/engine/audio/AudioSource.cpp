/*
 * Plays one main clip and any number of one-shot sounds through the audio system. The source keeps
 * its own clock in time_: Advance moves it and ends or wraps the clip, while the backend voice
 * only makes the sound. Stop, a change of clip and disabling all release the main voice and reset
 * the clock.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {
// Gives null when the engine or its audio system is gone, so that teardown can skip them.
AudioSystem* Running() {
  auto* eng = Engine::Current();
  return eng ? eng->FindSystem<AudioSystem>() : nullptr;
}
}  // namespace

AudioSource::~AudioSource() {
  if (!registered_) return;
  if (auto* sys = Running()) sys->Unregister(this);
}

void AudioSource::Awake() { AudioSystem::Get().Register(this); }

void AudioSource::OnEnable() {
  if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  Stop();
  if (auto* sys = Running()) sys->Unregister(this);
}

void AudioSource::set_clip(AudioClip* clip) {
  // Setting the same clip again does not interrupt it.
  if (clip == clip_) return;
  Stop();
  clip_ = clip;
}

float AudioSource::Gain() const { return mute ? 0.0f : Mathf::Clamp01(volume); }

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Debug::LogWarning("Can not play a disabled audio source on '" + name() + "'");
    return;
  }
  // Play restarts from the beginning, even for a paused source, so the old voice has to end first.
  ReleaseVoice();
  time_ = 0;
  paused_ = false;
  playing_ = false;
  if (!clip_ || clip_->length() <= 0) return;
  auto& sys = AudioSystem::Get();
  sentGain_ = Gain();
  voice_ = sys.StartVoice(*this, *clip_, sentGain_, loop, false);
  // Set even if no voice was given (0), so the clip still runs its length on the clock.
  playing_ = true;
}

void AudioSource::Stop() {
  ReleaseVoice();
  playing_ = false;
  paused_ = false;
  time_ = 0;
}

void AudioSource::Pause() {
  if (!playing_) return;
  playing_ = false;
  paused_ = true;
  if (auto* sys = Running(); sys && voice_) sys->backend().Pause(voice_);
}

void AudioSource::UnPause() {
  // Only a paused source goes on; a stopped one needs Play.
  if (!paused_) return;
  paused_ = false;
  playing_ = true;
  if (auto* sys = Running(); sys && voice_) sys->backend().Resume(voice_);
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
  if (!clip) {
    Debug::LogWarning("PlayOneShot was called with no clip on '" + name() + "'");
    return;
  }
  if (!isActiveAndEnabled()) {
    Debug::LogWarning("Can not play a disabled audio source on '" + name() + "'");
    return;
  }
  // The voice is not kept in voice_, so one-shots leave the main clip and its clock alone. Volume
  // 0.5 with scale 0.5 gives gain 0.25.
  AudioSystem::Get().StartVoice(*this, *clip, Gain() * Mathf::Clamp01(volumeScale), false, true);
}

void AudioSource::set_time(float seconds) {
  const float len = clip_ ? clip_->length() : 0.0f;
  time_ = Mathf::Clamp(seconds, 0.0f, len);
}

void AudioSource::Advance(double seconds) {
  const double len = clip_ ? clip_->length() : 0.0;
  // A negative pitch counts as 0 and holds the clock still.
  time_ += seconds * std::max(0.0f, pitch);
  if (time_ < len) return;
  if (loop && len > 0) {
    // Keeps the overshoot: 4.5 s in a 2 s loop becomes 0.5 s.
    time_ = std::fmod(time_, len);
    return;
  }
  Stop();
}

void AudioSource::ReleaseVoice() {
  if (!voice_) return;
  if (auto* sys = Running()) sys->backend().Stop(voice_);
  voice_ = 0;
  // Gain stays within 0 to 1, so -1 cannot match a real gain.
  sentGain_ = -1;
}

}  // namespace engine
