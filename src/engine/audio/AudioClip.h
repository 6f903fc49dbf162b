#pragma once
#include <string>

#include "engine/core/Object.h"

namespace engine {

// What the audio system knows of a sound file without decoding it.
struct AudioFileInfo {
  int frequency = 0;  // samples per second
  int channels = 0;
  long long samples = 0;  // per channel
};

// A sound file from assets, loaded by resource path ("Sounds/Sfx/se_button_2"; ".ogg" and then
// ".wav" are tried). Clips are owned by the audio system and live until the engine ends, so a
// clip pointer may be kept for the whole run.
class AudioClip : public Object {
 public:
  AudioClip(std::string name, std::string filePath, AudioFileInfo info);

  // The clip at a resource path, or null when there is none (logged once per path).
  static AudioClip* Load(const std::string& path);

  // Seconds at pitch 1.
  float length() const;
  int frequency() const { return info_.frequency; }
  int channels() const { return info_.channels; }
  long long samples() const { return info_.samples; }
  const std::string& filePath() const { return filePath_; }

 private:
  std::string filePath_;
  AudioFileInfo info_;
};

// Reads the format and length from a WAV (PCM or float) or Ogg Vorbis file; false when the
// file is neither or is damaged.
bool ReadAudioFileInfo(const std::string& filePath, AudioFileInfo& out);

}  // namespace engine
