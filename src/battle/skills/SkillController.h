#pragma once
#include "battle/skills/Skill.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

class HeroBase;
class HeroData;

// A deployed hero's skill controller: owns the hero's skill and runs the sequences of its
// casts. This one keeps the saved cool-time progress and never casts.
class SkillController : public engine::Behaviour {
 public:
  ::Skill Skill;
  engine::Ref<HeroBase> me;
  engine::Coroutine cSkill;

  // A fresh skill with the record's saved cool-time progress.
  void Init(HeroBase* hero, HeroData* data);
  // True when the skill was used.
  bool UseSkill();
  // Stops every sequence running on the controller; cSkill is left as it was.
  void Stop();
};
