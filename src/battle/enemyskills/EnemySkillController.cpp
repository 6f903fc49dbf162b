#include "battle/enemyskills/EnemySkillController.h"

#include "battle/EnemyBase.h"

void EnemySkillController::Setup(EnemyBase* enemyBase, const EnemyChart&) {
  me = enemyBase;
  usingSkill = false;
}

void EnemySkillController::UseDieSkill() {}
