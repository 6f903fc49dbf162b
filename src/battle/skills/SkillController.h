#pragma once
#include "battle/skills/Skill.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

class HeroBase;
class HeroData;

// A deployed hero's skill controller: owns the hero's skill, fills its cool time on the
// portrait, uses it on a tap or by itself under the automatic skill, and runs the skill's
// sequence together with the result-group sequences it starts.
class SkillController : public engine::Behaviour {
 public:
  ::Skill Skill;
  engine::Ref<HeroBase> me;
  engine::Coroutine cSkill;

  // A fresh skill with the record's saved cool-time progress; starts the progress and the
  // automatic use.
  void Init(HeroBase* hero, HeroData* data);
  // True when the skill sequence was started.
  bool UseSkill();
  // Stops every sequence running on the controller; cSkill is left as it was.
  void Stop();

  // Enemies within this distance count for an enemy-target skill's automatic use.
  static constexpr float kAutoRange = 12.0f;

 private:
  engine::Routine Progress();
  engine::Routine AutoUse();
  engine::Routine SkillSequence();
  // Enemies an automatic use counts.
  int AutoCount() const;
};
