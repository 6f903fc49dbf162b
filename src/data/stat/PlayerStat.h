#pragma once
#include <cstdint>

#include "data/stat/AttrMap.h"

// The player-wide modifiers that the status effects add up to, with the timed buffs' states and
// the game speed. Not saved: the main scene builds one, and every status-effect rebuild resets it
// with Init before adding the effects again. Percentage modifiers hold percentage points.
class PlayerStat {
 public:
  static constexpr float kBaseGameSpd = 1.25f;
  static constexpr int32_t kBaseOfflineRewardLimitMin = 120;

  int32_t StartStage = 0;  // stage an ascension restarts from
  float AscensionReward = 0;
  double AscensionGold = 0;
  float GetSoulStoneRate = 0;
  AttrMap NormalEnemyGoldInc;
  AttrMap NormalEnemyGoldDec;
  AttrMap BossEnemyGoldInc;
  AttrMap BossEnemyGoldDec;
  AttrMap NormalEnemyHpInc;
  AttrMap NormalEnemyHpDec;
  AttrMap BossEnemyHpInc;
  AttrMap BossEnemyHpDec;
  AttrMap NormalEnemySpdInc;
  AttrMap NormalEnemySpdDec;
  AttrMap BossEnemySpdInc;
  AttrMap BossEnemySpdDec;
  AttrMap NormalEnemyDefInc;
  AttrMap NormalEnemyDefDec;
  AttrMap BossEnemyDefInc;
  AttrMap BossEnemyDefDec;
  AttrMap MinionAtkInc;
  AttrMap MinionAtkDec;
  AttrMap MinionSpdInc;
  AttrMap MinionSpdDec;
  int32_t OfflineRewardLimitMin = 0;  // minutes of absence that earn offline gold
  float OfflineRewardAdd = 0;
  float QuestTime = 0;
  float QuestReward = 0;
  float UseAutoSkillRate = 0;
  float MoatSlowRate = 0;
  float LvUpGold = 0;
  float TouchSkillCoolDecProb = 0;
  float GainGold = 1;  // gold-gain buff factor
  bool UseAutoSkill = false;
  float GameSpd = kBaseGameSpd;  // the engine's time scale while the battle runs

  // Resets every field to its start value, then sets the engine's global time scale to GameSpd,
  // also while a dialog has stopped time.
  void Init();
  // Init without touching the time scale.
  void InitValues();
};
