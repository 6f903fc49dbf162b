#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;

// Plays one clip at a time (and any number of one-shots) from its object. The playback clock
// runs on unscaled time, so sounds go on while the game's time scale is 0; `time` advances by
// the real frame length times `pitch`. A headless run mixes nothing but keeps the same clock.
// Switching the object off stops the source; switching it on plays the clip again when
// `playOnAwake` is set.
class AudioSource : public Behaviour {
 public:
  ~AudioSource() override;

  // Linear gain; values outside 0..1 are clamped when mixed. Public so tweens can drive it;
  // a change is heard from the end of the frame.
  float volume = 1;
  // Speed of the playback clock. The device itself always plays at 1.
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;

  AudioClip* clip() const { return clip_; }
  // Assigning a different clip stops what the source plays.
  void set_clip(AudioClip* clip);

  // Plays the clip from the start; without a clip, or on an inactive object, nothing plays.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Plays the clip once on top of whatever the source plays, at volume × volumeScale; it does
  // not touch the source's clip, clock or isPlaying.
  void PlayOneShot(AudioClip* clip, float volumeScale = 1);

  bool isPlaying() const { return playing_; }
  // Seconds into the clip.
  float time() const { return static_cast<float>(time_); }
  void set_time(float seconds);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;
  float Gain() const;
  void Advance(double seconds);
  void ReleaseVoice();

  AudioClip* clip_ = nullptr;
  bool playing_ = false;
  bool paused_ = false;
  bool registered_ = false;
  double time_ = 0;
  uint64_t voice_ = 0;  // 0: none
  float sentGain_ = -1;
};

}  // namespace engine
