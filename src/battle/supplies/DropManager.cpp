#include "battle/supplies/DropManager.h"

#include "engine/core/GameObject.h"
#include "foundation/pool/ObjectPooler.h"
#include "shell/sound/SoundManager.h"

void DropManager::DropGold(float, float, int) {}

void DropManager::DropSoulStone(float, float, int) {}

void DropIcon::Setup() {
  SetSfx();
  Move();
}

void DropIcon::OnDisable() { ObjectPooler::ReturnToPool(gameObject()); }

// Coins fall silently.
void DropGold::SetSfx() {}

void DropGold::Move() {}

void DropSoulStone::SetSfx() {
  if (SoundManager* sound = SoundManager::Ins()) sound->PlaySFX("se_drop_soulstone");
}

void DropSoulStone::Move() {}
