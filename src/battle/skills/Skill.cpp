/*
 * Moves a skill's cool time between its negative delay and its full length.
 */
#include "battle/skills/Skill.h"

#include <algorithm>

#include "engine/time/Time.h"

void Skill::CoolTimeDesc(float addTime) {
  // With a full cool time of 10, adding 5 at 8 gives 10, while at -1 nothing is added.
  if (CoolTime >= 0) CoolTime += addTime;
  CoolTime = std::min(CoolTime, _CoolTime);
}

void Skill::InitCoolTime(float delay) { CoolTime = -delay; }

void Skill::ProgressCoolTime() { CoolTime = std::min(_CoolTime, CoolTime + engine::Time::deltaTime); }
