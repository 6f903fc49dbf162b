#pragma once
#include "data/records/PlayerRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class EnemyBase;
class EnemyChart;
class HeroBase;

// The battlefield parts that later work fills in: hero skills, minions, enemy skills, supply
// crates, drops, touch input and timed player buffs. Each class is named for what it stands in
// for and is replaced by it.

// A hero's active skill: keeps the saved cool-time progress and never casts.
class SkillStandIn : public engine::Behaviour {
 public:
  // Seconds of cool-time progress; a hero taken off the wall stores it in its record.
  float CoolTime = 0;

  void Init(HeroBase* hero, HeroData* data);
  void Stop();
  // True when the skill was used.
  bool UseSkill() { return false; }
};

// The minions that skills summon: none are ever summoned.
class MinionStandIn {
 public:
  static void DieAll() {}
};

// An enemy's skills and buffs: enemies have none.
class EnemySkillStandIn {
 public:
  static void Setup(EnemyBase*, const EnemyChart&) {}
  static void UseDieSkill(EnemyBase*) {}
};

// The supply crate: none appears.
class SuppliesStandIn {
 public:
  static bool CheckAppearSupplies() { return false; }
  static void AppearSupplies() {}
};

// The coins and soul stones that fly from a killed enemy: none are shown (the amounts are
// paid by the enemy and the stage manager).
class DropStandIn {
 public:
  static void DropGold(float, float, int) {}
  static void DropSoulStone(float, float, int) {}
};

// The battlefield's touch input: only its pause flag.
class BattleInputStandIn {
 public:
  static inline bool isPause = false;
};

// The pooled objects of later work (effects, minions, drops, crates): each returns to its pool
// when switched off, as every pooled object must.
class PooledStandIn : public engine::Behaviour {
 public:
  void OnDisable() override;
};

// The timed player buffs: a granted buff is kept in the player record, nothing counts it down.
// Its three buff events carry the seconds left of that buff; the top bar follows them. One per
// engine.
class PlayerBuffStandIn {
 public:
  static PlayerBuffStandIn& Ins();
  static void AddBuff(PlayerBuffType type, double durationMinutes);

  engine::Event<double> GameSpeedBuffAdded;
  engine::Event<double> GainGoldBuffAdded;
  engine::Event<double> AutoSkillBuffAdded;
};
