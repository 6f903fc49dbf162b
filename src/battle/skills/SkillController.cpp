#include "battle/skills/SkillController.h"

#include "battle/HeroBase.h"
#include "data/records/PlayerRecords.h"

void SkillController::Init(HeroBase* hero, HeroData* data) {
  me = hero;
  Skill = ::Skill();
  Skill.CoolTime = data ? data->CurCT : 0;
}

bool SkillController::UseSkill() { return false; }

void SkillController::Stop() { StopAllCoroutines(); }
