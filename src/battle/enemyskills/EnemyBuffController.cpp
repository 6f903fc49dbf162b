#include "battle/enemyskills/EnemyBuffController.h"

void EnemyBuffController::TakeBuff(EnemyBuff) {}
