/*
 * Scatters pooled icons around a point and sends each one to its top bar target. The end of a
 * flight deactivates the icon, and OnDisable then kills its tweens and gives it back to the pool.
 */
#include "battle/supplies/DropManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"
#include "foundation/pool/ObjectPooler.h"
#include "shell/sound/SoundManager.h"

namespace {

template <typename Icon>
void Drop(const char* tag, float x, float y, int count) {
  for (int i = 0; i < count; ++i) {
    // A drop at (2, 3) spawns its icons between (1, 2) and (3, 4).
    const float dx = engine::Random::Range(-1.0f, 1.0f);
    const float dy = engine::Random::Range(-1.0f, 1.0f);
    if (auto* icon = ObjectPooler::SpawnFromPool<Icon>(tag, {x + dx, y + dy, 0})) {
      icon->SetSfx();
      icon->Move();
    }
  }
}

// One second of flight to the top bar's icon, then the icon hides itself and so returns to its
// pool.
void FlyTo(DropIcon* icon, const engine::Ref<engine::Transform>& target) {
  engine::Transform* t = icon->transform();
  // Without a target the icon stays in place for the second and is still hidden afterwards.
  const engine::Vector3 end = target ? target->position() : t->position();
  engine::Ref<engine::GameObject> go = icon->gameObject();
  auto seq = engine::Tween::Sequence();
  seq->Append(engine::Tween::Move(t, end, 1)->SetEase(engine::Ease::InOutCubic));
  seq->AppendCallback([go] {
    if (go) go->SetActive(false);
  });
  // Lets KillTarget in OnDisable find the sequence; otherwise an old callback could hide an icon
  // already reused.
  seq->SetTarget(t);
}

}  // namespace

// The leading colons pick the icon class, since the plain name means this method here.
void DropManager::DropGold(float pos_x, float pos_y, int count) { Drop<::DropGold>("Gold", pos_x, pos_y, count); }

void DropManager::DropSoulStone(float pos_x, float pos_y, int count) {
  Drop<::DropSoulStone>("SoulStone", pos_x, pos_y, count);
}

void DropIcon::Setup() {
  SetSfx();
  Move();
}

void DropIcon::OnDisable() {
  engine::Tween::KillTarget(transform());
  ObjectPooler::ReturnToPool(gameObject());
}

// Coins fall silently.
void DropGold::SetSfx() {}

void DropGold::Move() {
  if (DropManager* drops = DropManager::Ins()) FlyTo(this, drops->GoldTrf);
}

void DropSoulStone::SetSfx() {
  if (SoundManager* sound = SoundManager::Ins()) sound->PlaySFX("se_drop_soulstone");
}

void DropSoulStone::Move() {
  if (DropManager* drops = DropManager::Ins()) FlyTo(this, drops->SoulStoneTrf);
}
