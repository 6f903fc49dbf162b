#pragma once
#include <vector>

#include "battle/minions/MinionStat.h"
#include "data/tables/MinionChart.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

class EnemyBase;
class HeroBase;
class MinionAttackController;
class MinionUi;
namespace engine {
class Transform;
}

// A unit a hero's skill summons: it fades in, looks for the nearest living enemy inside the view,
// moves towards it (straight, along a curve or not at all), fires at it while in range, and when
// its time is up, the stage is lost or an ascension begins it fades out and returns to its pool.
class MinionBase : public engine::Behaviour {
 public:
  // The minions on the field: entered at Init, left when the fade-out begins.
  static inline std::vector<engine::Ref<MinionBase>> Minions;

  MinionStat Stat;
  engine::Ref<EnemyBase> Target;
  engine::Ref<MinionUi> Ui;
  engine::Ref<MinionAttackController> AttackCon;
  engine::Ref<engine::Transform> ModelTrf;  // bobs while idle, turns to face the target
  engine::Ref<engine::Transform> ProjectileAnchor;
  bool IsDie = false;  // the minion is to leave
  engine::Vector2 min, max;  // the camera's view at Init
  MinionChart data;
  engine::Coroutine cMove;
  engine::Vector3 originPos;
  engine::Vector2 pos;  // start of the current move
  engine::Vector2 dir{0, 1};
  engine::Vector2 targetPos;
  float mTimerCurrent = 0;  // progress of a curved move, 0 to 1
  engine::Ref<HeroBase> caster;

  // Sets up a pooled minion already placed, and starts its appearance.
  void Init(const MinionChart& chart, HeroBase* caster, float durationTime);
  // Starts the per-frame search for the nearest living enemy inside the view.
  void SearchTarget();
  void IdleMove();
  void StopIdleMove();
  void Move();
  void StopMove();
  // True only in a corner band of a view at most 4 units wide and tall.
  bool OutOfRange() const;
  // The target within the row's range.
  bool CalcRange() const;
  // A point of the cubic curve from pos through p1 and p2 to targetPos.
  engine::Vector2 BezierValue(engine::Vector2 p1, engine::Vector2 p2, float value) const;
  void Unsummon();
  // Marks the minion to leave; nothing else.
  void Die();

  void OnDisable() override;

  static constexpr float kAppearSeconds = 1.5f;
  static constexpr float kFadeOutSeconds = 2.0f;

 private:
  engine::Routine SummonSequence(float durationTime);
  engine::Routine SearchTargetSequence();
  engine::Routine MoveSequence();
  engine::Routine UnsummonTimer(float durationTime);
  engine::Routine UnsummonSequence();
  void Face(engine::Vector2 direction);
  void LeaveList();

  engine::Coroutine cSearch;
};
