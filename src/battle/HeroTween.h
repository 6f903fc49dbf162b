#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class EnemyBase;
namespace engine {
class RectTransform;
}

// A deployed hero's lunge: the icon darts a fifth of a unit towards its target and back, in
// 0.1 / speed seconds each way.
class HeroTween : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> Icon;
  engine::Ref<engine::RectTransform> HeroImg;
  engine::Vector2 originPos;  // the icon's world position at set-up

  void SetTween();
  void AttackMove(float spd, EnemyBase* target);
  void BackToOriginPos(float spd);
  void Skill(float spd, EnemyBase* target);
  void Stop();

 private:
  engine::Vector3 Toward(EnemyBase* target) const;
};
