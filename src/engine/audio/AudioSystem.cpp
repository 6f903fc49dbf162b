/*
 * Finds sound files and caches them as clips, advances the playback clocks of registered sources
 * and passes sounds and gain changes to one backend. The clocks move by unscaled frame time rather
 * than by device progress, so a silent run keeps the same timing. Clips are owned here and handed
 * out as raw pointers, valid until the system is destroyed. Sources are raw pointers too, and must
 * unregister before they are freed.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
AudioSystem* gInstance = nullptr;

std::string LastPart(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool HasSoundExtension(const std::string& path) {
  const auto ext = std::filesystem::path(path).extension().string();
  return ext == ".ogg" || ext == ".wav";
}
}  // namespace

AudioSystem::AudioSystem() {
  gInstance = this;
  if (!Application::isHeadless) {
    std::string error;
    backend_ = OpenMixerAudioBackend(error);
    if (!backend_) Debug::LogWarning("Audio device could not open (" + error + "); sounds are silent for this run");
  }
  // Covers both a headless run and a device that failed to open, so later calls use backend_
  // without a null check.
  if (!backend_) backend_ = std::make_unique<SilentAudioBackend>();
}

AudioSystem::~AudioSystem() {
  for (auto* s : sources_) s->registered_ = false;
  if (gInstance == this) gInstance = nullptr;
}

AudioSystem& AudioSystem::Get() { return GetSystem<AudioSystem>(); }

bool AudioSystem::silent() const { return backend_->silent(); }

AudioClip* AudioSystem::LoadClip(const std::string& path) {
  // Sounds are asked for by the same path on every play; a clip is kept as long as the system.
  if (auto it = byAskedPath_.find(path); it != byAskedPath_.end()) return it->second;
  AudioClip* clip = FindOrReadClip(path);
  // A failed lookup is not remembered here, so the next request searches the disk again and can
  // find a file added since.
  if (clip) byAskedPath_.emplace(path, clip);
  return clip;
}

AudioClip* AudioSystem::FindOrReadClip(const std::string& path) {
  const auto norm = Resources::NormalisePath(path);
  const std::string key = norm ? *norm : path;
  if (auto it = clips_.find(key); it != clips_.end()) return it->second.get();
  if (norm) {
    namespace fs = std::filesystem;
    const fs::path base = fs::path(Resources::AssetsRoot()) / *norm;
    std::vector<fs::path> candidates;
    // The path sfx/hit tries sfx/hit.ogg, then sfx/hit.wav; a path that already ends in .wav or
    // .ogg is tried as written first.
    if (HasSoundExtension(*norm)) candidates.push_back(base);
    candidates.push_back(fs::path(base) += ".ogg");
    candidates.push_back(fs::path(base) += ".wav");
    for (const auto& file : candidates) {
      std::error_code ec;
      if (!fs::is_regular_file(file, ec)) continue;
      AudioFileInfo info;
      // An unreadable file ends the search, so a bad .ogg does not fall back to a .wav beside it.
      // Both warnings share missing_, which limits them to one per key.
      if (!ReadAudioFileInfo(file.string(), info)) {
        if (missing_.insert(key).second) Debug::LogWarning("Audio clip '" + key + "' is not a readable sound file");
        return nullptr;
      }
      std::string name = LastPart(*norm);
      if (HasSoundExtension(name)) name = fs::path(name).stem().string();
      auto clip = std::make_unique<AudioClip>(name, file.string(), info);
      return (clips_[key] = std::move(clip)).get();
    }
  }
  if (missing_.insert(key).second) Debug::LogWarning("Audio clip not found: " + key);
  return nullptr;
}

void AudioSystem::Register(AudioSource* source) {
  if (source->registered_) return;
  source->registered_ = true;
  sources_.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
  if (!source->registered_) return;
  source->registered_ = false;
  std::erase(sources_, source);
}

// The play is recorded before the backend is asked, so a sound that gets no voice (0) is still
// listed. Trimming waits for 8192 records, then drops all but the newest 4096, so most plays shift
// nothing.
uint64_t AudioSystem::StartVoice(AudioSource& source, const AudioClip& clip, float gain, bool loop, bool oneShot) {
  // Hours of play make millions of sounds; the record keeps the recent ones.
  if (played_.size() >= 2 * kPlayedKept) played_.erase(played_.begin(), played_.end() - kPlayedKept);
  played_.push_back({clip.name(), source.gameObject() ? source.gameObject()->name() : std::string(), &source,
                     gain, source.pitch, loop, oneShot});
  return backend_->Play(clip, gain, loop);
}

void AudioSystem::FixedPhase() {
  const double dt = Time::unscaledDeltaTime;
  if (dt <= 0) return;
  // A source may be stopped or destroyed by nothing here; the list is stable during the walk.
  for (auto* s : sources_)
    if (s->playing_) s->Advance(dt);
}

// sentGain_ holds the last gain given to the device, so an unchanged gain costs no backend call.
void AudioSystem::EndOfFrame() {
  for (auto* s : sources_) {
    if (!s->voice_) continue;
    const float gain = s->Gain();
    if (gain != s->sentGain_) {
      backend_->SetGain(s->voice_, gain);
      s->sentGain_ = gain;
    }
  }
}

void AudioSystem::OnShutdown() {
  for (auto* s : sources_) s->ReleaseVoice();
}

}  // namespace engine
