#include "battle/skills/BuffController.h"

#include "battle/HeroBase.h"

void BuffController::Init(HeroBase* hero) { me = hero; }

void BuffController::TakeBuff(BuffData) {}

void BuffController::CalcStat() {
  if (HeroBase* hero = me.Get()) hero->Stat.CalcStat();
}
