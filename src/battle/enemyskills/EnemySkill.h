#pragma once

class EnemySkillChart;

// One skill of one enemy with the cool time it has gathered.
class EnemySkill {
 public:
  const EnemySkillChart* Data = nullptr;  // owned by the table registry
  float CoolTime = 0;                     // seconds gathered towards the next use
  float _CoolTime = 0;                    // the cool time to reach

  explicit EnemySkill(const EnemySkillChart& chart);

  // Adds one frame of game time; true once the cool time is full (it stays full until used).
  bool ProgressCoolTime();
  void InitCoolTime() { CoolTime = 0; }
};
