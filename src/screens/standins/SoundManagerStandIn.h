#pragma once
#include <string>

#include "engine/core/Object.h"
#include "foundation/singleton/SingletonObject.h"

namespace engine {
class AudioSource;
}

// Stands in for the shell's sound manager until it exists: plays an effect clip
// ("Sounds/Sfx/<name>") once on a source of its own that lives for the whole run. The screens'
// calls go to SoundManager::PlaySFX(name, false, 1) once the shell has it.
class SoundManagerStandIn : public SingletonObject<SoundManagerStandIn> {
 public:
  static void PlaySFX(const std::string& name);

 protected:
  void OnCreate() override;

 private:
  engine::Ref<engine::AudioSource> source_;
};
