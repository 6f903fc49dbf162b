/*
 * Gathers a skill's cool time frame by frame, capped at the row's UseConValue, and reports when it
 * is full.
 */
#include "battle/enemyskills/EnemySkill.h"

#include <algorithm>

#include "data/tables/EnemySkillChart.h"
#include "engine/time/Time.h"

EnemySkill::EnemySkill(const EnemySkillChart& chart) : Data(&chart), _CoolTime(chart.UseConValue) {}

bool EnemySkill::ProgressCoolTime() {
  const float t = CoolTime + static_cast<float>(engine::Time::deltaTime);
  CoolTime = std::min(t, _CoolTime);
  return _CoolTime <= t;
}
