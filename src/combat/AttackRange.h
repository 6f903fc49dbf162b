#pragma once
#include <vector>

#include "battle/ports/HeroAttack.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

class EnemyBase;
class HeroBase;
class ResultGroupChart;

// A deployed hero's targets: every frame, the living enemies inside the camera view, nearest
// first. Also answers the circle query around an enemy that area result groups use.
class AttackRange : public HeroTargeting {
 public:
  engine::Ref<HeroBase> heroBase;
  bool isTargeting = false;
  engine::Coroutine cSearch;
  engine::Vector2 min;  // the view's lower-left corner, world units, taken at StartSearch
  engine::Vector2 max;

  void StartSearch(HeroBase* hero) override;
  engine::Routine Search();
  // Refills Targets: living enemies strictly inside the view, nearest first (ties keep the
  // order of the enemy list).
  void SearchTarget();
  // The enemies whose colliders overlap the row's circle (radius RnageSize[0]) around the
  // enemy, in the order the physics query gives; empty for other range types.
  std::vector<engine::Ref<EnemyBase>> SearchTarget(const ResultGroupChart& row, EnemyBase* enemy) const;
};
