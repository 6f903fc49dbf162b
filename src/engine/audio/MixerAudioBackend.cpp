#include <SDL.h>
#include <SDL_mixer.h>

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

int MixVolume(float gain) { return static_cast<int>(std::lround(Mathf::Clamp01(gain) * MIX_MAX_VOLUME)); }

// Clips are decoded whole into chunks on first play (the placeholders and effects are short);
// each voice is a mixer channel, remembered with the voice number so that a stale call never
// touches a channel that a later voice has taken.
class MixerAudioBackend : public AudioBackend {
 public:
  ~MixerAudioBackend() override {
    if (!opened_) return;
    Mix_HaltChannel(-1);
    for (auto& [clip, chunk] : chunks_)
      if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error = SDL_GetError();
      return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      error = Mix_GetError();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    opened_ = true;
    channelVoice_.assign(static_cast<size_t>(Mix_AllocateChannels(16)), 0);
    return true;
  }

  uint64_t Play(const AudioClip& clip, float gain, bool loop) override {
    if (loop) FreeIdleLoops(&clip);
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
      // Every channel is busy: grow the pool once and retry.
      channelVoice_.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(channelVoice_.size()) * 2)), 0);
      channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
      if (channel < 0) return 0;
    }
    Mix_Volume(channel, MixVolume(gain));
    if (loop) loopClips_.insert(&clip);
    const uint64_t voice = ++next_;
    channelVoice_[static_cast<size_t>(channel)] = voice;
    return voice;
  }

  void Stop(uint64_t voice) override {
    if (int c = ChannelOf(voice); c >= 0) {
      Mix_HaltChannel(c);
      channelVoice_[static_cast<size_t>(c)] = 0;
    }
  }
  void Pause(uint64_t voice) override {
    if (int c = ChannelOf(voice); c >= 0) Mix_Pause(c);
  }
  void Resume(uint64_t voice) override {
    if (int c = ChannelOf(voice); c >= 0) Mix_Resume(c);
  }
  void SetGain(uint64_t voice, float gain) override {
    if (int c = ChannelOf(voice); c >= 0) Mix_Volume(c, MixVolume(gain));
  }
  bool silent() const override { return false; }

 private:
  int ChannelOf(uint64_t voice) const {
    if (!voice) return -1;
    for (size_t c = 0; c < channelVoice_.size(); ++c)
      if (channelVoice_[c] == voice) return static_cast<int>(c);
    return -1;
  }

  // A music loop decoded whole is tens of megabytes: one that no channel plays any more is
  // freed when another loop starts (the same loop started again keeps its chunk).
  void FreeIdleLoops(const AudioClip* starting) {
    for (auto it = loopClips_.begin(); it != loopClips_.end();) {
      const AudioClip* clip = *it;
      auto found = chunks_.find(clip);
      Mix_Chunk* chunk = found == chunks_.end() ? nullptr : found->second;
      if (clip == starting || (chunk && Playing(chunk))) {
        ++it;
        continue;
      }
      if (chunk) Mix_FreeChunk(chunk);
      if (found != chunks_.end()) chunks_.erase(found);
      it = loopClips_.erase(it);
    }
  }

  bool Playing(Mix_Chunk* chunk) const {
    for (size_t c = 0; c < channelVoice_.size(); ++c)
      if (Mix_Playing(static_cast<int>(c)) && Mix_GetChunk(static_cast<int>(c)) == chunk) return true;
    return false;
  }

  Mix_Chunk* ChunkOf(const AudioClip& clip) {
    auto it = chunks_.find(&clip);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(clip.filePath().c_str());
    if (!chunk) Debug::LogWarning("Audio clip '" + clip.name() + "' could not be decoded: " + Mix_GetError());
    chunks_[&clip] = chunk;
    return chunk;
  }

  std::unordered_map<const AudioClip*, Mix_Chunk*> chunks_;
  std::unordered_set<const AudioClip*> loopClips_;
  std::vector<uint64_t> channelVoice_;
  uint64_t next_ = 0;
  bool opened_ = false;
};

}  // namespace

std::unique_ptr<AudioBackend> OpenMixerAudioBackend(std::string& error) {
  auto backend = std::make_unique<MixerAudioBackend>();
  if (!backend->Open(error)) return nullptr;
  return backend;
}

}  // namespace engine
