/*
 * Puts the stat sheet back to its neutral start values, on which effects are then added up.
 * InitValues touches only the fields; Init also applies the game speed to the engine.
 */
#include "data/stat/PlayerStat.h"

#include "engine/time/Time.h"

void PlayerStat::InitValues() {
  StartStage = 1;
  AscensionReward = 0;
  AscensionGold = 0;
  GetSoulStoneRate = 0;
  AttrMap* maps[] = {&NormalEnemyGoldInc, &NormalEnemyGoldDec, &BossEnemyGoldInc, &BossEnemyGoldDec,
                     &NormalEnemyHpInc,   &NormalEnemyHpDec,   &BossEnemyHpInc,   &BossEnemyHpDec,
                     &NormalEnemySpdInc,  &NormalEnemySpdDec,  &BossEnemySpdInc,  &BossEnemySpdDec,
                     &NormalEnemyDefInc,  &NormalEnemyDefDec,  &BossEnemyDefInc,  &BossEnemyDefDec,
                     &MinionAtkInc,       &MinionAtkDec,       &MinionSpdInc,     &MinionSpdDec};
  // Writing 0 also creates the entry, so a later Add finds its key and logs nothing.
  for (const auto& entry : EnumInfo<Attr>::Entries)
    for (AttrMap* map : maps) map->Set(entry.value, 0);
  OfflineRewardLimitMin = kBaseOfflineRewardLimitMin;
  OfflineRewardAdd = 0;
  QuestTime = 0;
  QuestReward = 0;
  UseAutoSkillRate = 0;
  MoatSlowRate = 0;
  LvUpGold = 0;
  TouchSkillCoolDecProb = 0;
  GameSpd = kBaseGameSpd;
  UseAutoSkill = false;
  GainGold = 1;
}

void PlayerStat::Init() {
  InitValues();
  // Must follow InitValues, or the previous speed would be applied instead of the base 1.25.
  engine::Time::timeScale = GameSpd;
}
