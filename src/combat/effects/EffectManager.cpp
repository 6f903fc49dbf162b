#include "combat/effects/EffectManager.h"

void EffectManager::ShowFx(const std::string&, CharacterAnchor*) {}

void EffectManager::ShowFx(const std::string&, CharacterAnchor*, float) {}

void EffectManager::ShowFx(const std::string&, engine::Transform*) {}

void EffectManager::ShowFx(const std::string&, engine::Vector3) {}

void EffectManager::ShowFx(const std::string&) {}
