#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioClip;

// Where sounds are heard. Voices are numbered from 1; 0 is never a voice. Every call with a
// voice that has already ended is ignored.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts the clip at the gain; 0 when it cannot be played.
  virtual uint64_t Play(const AudioClip& clip, float gain, bool loop) = 0;
  virtual void Stop(uint64_t voice) = 0;
  virtual void Pause(uint64_t voice) = 0;
  virtual void Resume(uint64_t voice) = 0;
  virtual void SetGain(uint64_t voice, float gain) = 0;
  virtual bool silent() const = 0;
};

// Plays nothing; used headless and when no audio device opens.
class SilentAudioBackend : public AudioBackend {
 public:
  uint64_t Play(const AudioClip&, float, bool) override { return ++next_; }
  void Stop(uint64_t) override {}
  void Pause(uint64_t) override {}
  void Resume(uint64_t) override {}
  void SetGain(uint64_t, float) override {}
  bool silent() const override { return true; }

 private:
  uint64_t next_ = 0;
};

// The SDL mixer on the default audio device; null, with the reason in error, when it cannot open.
std::unique_ptr<AudioBackend> OpenMixerAudioBackend(std::string& error);

}  // namespace engine
