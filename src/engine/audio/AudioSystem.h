#pragma once
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"

namespace engine {

class AudioBackend;
class AudioClip;
class AudioSource;

// One sound started by a source, as tests read it.
struct PlayedSound {
  std::string clip;    // clip name ("se_button_2")
  std::string source;  // name of the source's object
  Ref<AudioSource> sourceRef;
  float volume = 1;    // the source's gain at the start (volume × one-shot scale, 0 when muted)
  float pitch = 1;
  bool loop = false;
  bool oneShot = false;
};

// The engine's audio: the clip cache, the playback clocks of every source and the device.
// Headless runs (and runs whose audio device does not open) use the silent backend. Every play
// is recorded, whatever the backend (the recent plays: the oldest go once thousands gathered).
class AudioSystem : public EngineSystem {
 public:
  AudioSystem();
  ~AudioSystem() override;

  // The running engine's audio system, created on first use.
  static AudioSystem& Get();

  AudioClip* LoadClip(const std::string& path);
  bool silent() const;

  // The plays since the last clear, oldest first; at least the last kPlayedKept of them.
  static constexpr size_t kPlayedKept = 4096;
  const std::vector<PlayedSound>& played() const { return played_; }
  void ClearPlayed() { played_.clear(); }
  // Shorthands on the running engine's system.
  static const std::vector<PlayedSound>& Played() { return Get().played(); }
  static void ClearPlayedSounds() { Get().ClearPlayed(); }

  // Advances the playback clocks by the frame's unscaled time (first phase after the clocks).
  void FixedPhase() override;
  // Hands gain changes made during the frame (tweens, mute) to the device.
  void EndOfFrame() override;
  void OnShutdown() override;

 private:
  friend class AudioSource;
  void Register(AudioSource* source);
  void Unregister(AudioSource* source);
  uint64_t StartVoice(AudioSource& source, const AudioClip& clip, float gain, bool loop, bool oneShot);
  AudioBackend& backend() { return *backend_; }
  AudioClip* FindOrReadClip(const std::string& path);

  std::unique_ptr<AudioBackend> backend_;
  std::unordered_map<std::string, std::unique_ptr<AudioClip>> clips_;  // by normalised path
  std::unordered_map<std::string, AudioClip*> byAskedPath_;          // found clips by the path asked
  std::set<std::string> missing_;  // paths already reported
  std::vector<AudioSource*> sources_;  // registered from Awake until OnDestroy
  std::vector<PlayedSound> played_;
};

}  // namespace engine
