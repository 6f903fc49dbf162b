#include "combat/hitresult/HitresultManager.h"

engine::Routine HitresultManager::ResultGroupSequence(std::vector<ResultGroupChart>, HeroBase*, SkillType) {
  co_return;
}

void HitresultManager::RunResultGroup(const std::vector<ResultGroupChart>&, engine::Vector2, HeroBase*) {}

void HitresultManager::SendHitresult(const std::vector<HitresultChart>&, EnemyBase*, HeroBase*) {}
