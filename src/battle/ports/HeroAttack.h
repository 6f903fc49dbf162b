#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class EnemyBase;
class HeroBase;
class SlotData;

// The basic attack a deployed hero owns. The hero prefab carries the component that does it;
// the hero only starts and stops it.
class HeroAttack : public engine::Behaviour {
 public:
  virtual void Init(HeroBase* hero, SlotData* slot) = 0;
  virtual void Attack() = 0;
  virtual void StopAttack() = 0;
  // Stops every sequence of the attack.
  virtual void Stop() = 0;
};

// A deployed hero's view of its targets: the living enemies in range, nearest first, kept
// fresh by the component the hero prefab carries.
class HeroTargeting : public engine::Behaviour {
 public:
  std::vector<engine::Ref<EnemyBase>> Targets;

  virtual void StartSearch(HeroBase* hero) = 0;
};
