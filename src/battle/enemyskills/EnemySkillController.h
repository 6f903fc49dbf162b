#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class EnemyBase;
class EnemyChart;

// An enemy's skills: those used by cool time and those used when its death begins. This one
// gives the enemy none.
class EnemySkillController : public engine::Behaviour {
 public:
  engine::Ref<EnemyBase> me;
  bool usingSkill = false;

  // Builds the skill lists of the enemy's row and starts the skill loop.
  void Setup(EnemyBase* enemyBase, const EnemyChart& chart);
  // Starts every die skill.
  void UseDieSkill();
};
