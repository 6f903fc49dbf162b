#pragma once
#include <vector>

#include "battle/EnemyStat.h"
#include "data/tables/EnemyChart.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

class EnemyBuffController;
class EnemySkillController;
class EnemySpriteController;
namespace engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
class Text;
}  // namespace engine

// A pooled enemy on the battlefield: it walks down towards the castle wall, takes damage by
// attack value or by percentage, can be pushed and stunned, breaks the wall line it reaches and
// dies with its gold and soul-stone drops. Every living enemy is in Enemies.
class EnemyBase : public engine::Behaviour {
 public:
  // The living enemies in order of set-up; an enemy leaves when its death begins or when it is
  // taken off the field.
  static inline std::vector<engine::Ref<EnemyBase>> Enemies;

  EnemyStat Stat;
  engine::Ref<engine::GameObject> Model;
  engine::Ref<engine::Rigidbody2D> Rb;
  engine::Ref<EnemySpriteController> SpriteCon;
  engine::Ref<EnemySkillController> SkillCon;
  engine::Ref<EnemyBuffController> BuffCon;
  engine::Ref<engine::Collider2D> col;
  engine::Coroutine cMove;
  engine::Coroutine cPush;
  engine::Coroutine cStun;
  bool isBoss = false;
  bool isDie = false;
  bool isStunned = false;  // a push or stun is in effect
  engine::Coroutine cHit;
  engine::Ref<engine::Text> HpText;
  bool inMoat = false;
  const EnemyChart* chart = nullptr;  // the row of this life, owned by the table registry

  // A new life for a pooled enemy: stats for the real stage number, walking, in Enemies. The
  // row must be the table registry's (or outlive the enemy): the enemy keeps pointing at it.
  void Setup(const EnemyChart& row, int stageNo, bool boss);
  void Setup(EnemyChart&& row, int stageNo, bool boss) = delete;
  void SetHp();
  void Move();
  void StopMove();
  // Damage by an attack value (attribute rule applied, rounded half to even); the damage dealt.
  double TakeDmg(double atk, Attr attr, bool isCrit, float stiffTime);
  // Damage by a percentage of the maximum hit points, not rounded; the damage dealt.
  double TakeDmg(float valueP, Attr attr);
  void TakeHeal(float value);
  // Knocks the enemy up the field: one step of force (0, value × 1500) on a body of mass 100.
  void Push(float value, float time);
  void Stun(float time);
  // Stands still until taken off the field (skills and buffs go on).
  void Stop();
  // Off the field at once, without drops or kill gold.
  void Destroy();

  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnEnable() override;
  void OnDisable() override;

  // The attribute rule: ignored by an immunity, doubled against the colour it beats.
  double ApplyAttribute(double amount, Attr attr) const;

 private:
  engine::Routine MoveSequence();
  engine::Routine PushSequence(float value, float time);
  engine::Routine StunSequence(float time);
  engine::Routine DieSequence();
  void AfterDamage(bool isCrit, float stiffTime);
  void StartDeath();
  void LeaveList();
};
