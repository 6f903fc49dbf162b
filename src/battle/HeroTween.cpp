/*
 * Moves the hero's icon out towards a target and back, always measured from the position SetTween
 * recorded. SetTween must therefore run before the first move. Move times are divided by the
 * speed, so callers must pass a speed above 0.
 */
#include "battle/HeroTween.h"

#include "battle/EnemyBase.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"

void HeroTween::SetTween() {
  if (Icon) originPos = Icon->position();
}

engine::Vector3 HeroTween::Toward(EnemyBase* target) const {
  const float z = Icon ? Icon->position().z : 0;
  engine::Vector2 d;
  if (target && Icon) d = (engine::Vector2(target->transform()->position()) - engine::Vector2(Icon->position())).normalized();
  // The unit direction over 5 gives a step of 0.2. It is added to the origin, not to the current
  // position, so lunges that interrupt each other do not drift.
  const engine::Vector2 p = originPos + d / 5.0f;
  return {p.x, p.y, z};
}

void HeroTween::AttackMove(float spd, EnemyBase* target) {
  if (!Icon) return;
  engine::Tween::Move(Icon.Get(), Toward(target), 0.1f / spd)->SetEase(engine::Ease::OutQuad);
}

void HeroTween::BackToOriginPos(float spd) {
  if (!Icon) return;
  const engine::Vector3 home{originPos.x, originPos.y, Icon->position().z};
  engine::Tween::Move(Icon.Get(), home, 0.1f / spd);
}

void HeroTween::Skill(float spd, EnemyBase* target) {
  if (!Icon) return;
  const engine::Vector3 home{originPos.x, originPos.y, Icon->position().z};
  auto seq = engine::Tween::Sequence();
  seq->Append(engine::Tween::Move(Icon.Get(), Toward(target), 0.1f / spd)->SetEase(engine::Ease::OutQuad));
  seq->Append(engine::Tween::Move(Icon.Get(), home, 0.1f / spd));
  // Tags the whole sequence with the icon, so that Stop, which kills by target, ends it too.
  seq->SetTarget(Icon.Get());
}

void HeroTween::Stop() {
  if (Icon) engine::Tween::KillTarget(Icon.Get());
  if (HeroImg) engine::Tween::KillTarget(HeroImg.Get());
}
