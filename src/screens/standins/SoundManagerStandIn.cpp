#include "screens/standins/SoundManagerStandIn.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

void SoundManagerStandIn::PlaySFX(const std::string& name) {
  auto* self = Ins();
  if (!self || !self->source_) return;
  // A missing clip is logged once by the audio system and plays nothing.
  if (auto* clip = engine::AudioSystem::Get().LoadClip("Sounds/Sfx/" + name)) self->source_->PlayOneShot(clip);
}

void SoundManagerStandIn::OnCreate() {
  auto* source = gameObject()->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  source_ = source;
}
