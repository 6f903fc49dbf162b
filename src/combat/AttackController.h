#pragma once
#include <span>
#include <string>

#include "battle/ports/HeroAttack.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

class AttackData;
class EnemyBase;
class HeroBase;
class SlotData;

// A deployed hero's basic attack: an endless loop that waits for a target, lunges at the
// nearest enemy, fires one or more volleys shaped by the slot's attack upgrades, steps back and
// waits, all timed by the hero's speed.
class AttackController : public HeroAttack {
 public:
  engine::Ref<HeroBase> me;
  SlotData* slotData = nullptr;  // not owned: the slot the hero stands in
  AttackData* data = nullptr;    // the slot's own upgrade counters, shared with it
  engine::Coroutine cAttack;

  // x offsets from the projectile anchor of the straight shots for a Front count (none outside
  // 0..4), and the turn angles of the angled shots for a Diagonal count (none outside 1..3).
  static std::span<const float> FrontOffsets(int front);
  static std::span<const float> DiagonalAngles(int diagonal);

  void Init(HeroBase* hero, SlotData* slot) override;
  // Starts the loop unless one was started and not cleared by StopAttack.
  void Attack() override;
  void StopAttack() override;
  // Stops every sequence of this component; the handle stays, so Attack starts nothing until
  // StopAttack clears it.
  void Stop() override;
  engine::Routine AttackSequence();
  // One volley: the straight shots, then the angled ones.
  void CalcAttackData(const std::string& tag, engine::Vector2 dir, EnemyBase* target);
  void CreateProjectile(const std::string& tag, float x, float angle, engine::Vector2 dir, EnemyBase* target);

 private:
  // The hero's speed, read afresh at every use; a speed that is not positive counts as 1.
  float Speed() const;
};
