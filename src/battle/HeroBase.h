#pragma once
#include <vector>

#include "battle/HeroStat.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

class BuffController;
class CharacterAnchor;
class HeroAttack;
class HeroData;
class HeroTargeting;
class HeroTween;
class HeroUi;
class SkillController;
class SlotData;
namespace engine {
class Transform;
}

// A hero deployed in a wall slot: its record, its stat sheet, and the components that attack,
// search targets, cast, take buffs, lunge and show the portrait. The hero prefab carries the
// attack and the target search; the hero only starts and stops them. Every live hero is in
// Heroes.
class HeroBase : public engine::Behaviour {
 public:
  // The live heroes in order of deployment; cleared when the main scene starts.
  static inline std::vector<engine::Ref<HeroBase>> Heroes;

  HeroStat Stat;
  engine::Ref<HeroUi> Ui;
  engine::Ref<HeroAttack> AttackCon;
  engine::Ref<SkillController> SkillCon;
  engine::Ref<BuffController> BuffCon;
  engine::Ref<HeroTargeting> Range;
  engine::Ref<HeroTween> Tween;
  engine::Ref<CharacterAnchor> Anchor;
  engine::Ref<engine::Transform> ProjectileAnchor;  // where projectiles start (layout)
  HeroData* Data = nullptr;                          // not owned: lives in the player record

  void Init(HeroData* heroData, SlotData* slotData);
  void ChangeLv(int lv);
  // Stops the basic attack and the skill.
  void Stop();
  // As Stop, then the portrait fades out.
  void Lose();
  // Keeps the skill's cool time in the record, stops everything, leaves Heroes and destroys the
  // object.
  void Destroy();

  void OnDestroy() override;

 private:
  engine::Routine Facing();
};
