/*
 * Carries a summoned minion from Init to its return to the pool. Init resets the state left by an
 * earlier use, enters the minion in the static Minions list and starts SummonSequence, which hands
 * over to MinionFSM after the appear time and starts the lifetime timer. Target links the parts:
 * SearchTarget fills it, MoveSequence steers by it and clears it once the enemy is dead. The timer
 * and Die only set IsDie; removal goes through Unsummon, whose switch-off leads to OnDisable.
 */
#include "battle/minions/MinionBase.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleView.h"
#include "battle/EnemyBase.h"
#include "battle/HeroBase.h"
#include "battle/minions/MinionAttackController.h"
#include "battle/minions/MinionFSM.h"
#include "battle/minions/MinionUi.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "foundation/pool/ObjectPooler.h"

using engine::Ref;
using engine::Routine;
using engine::Vector2;
using engine::Vector3;

namespace {
// The constant exists only so that its initialiser registers the reset once, at program start.
[[maybe_unused]] const bool kResetRegistered = [] {
  engine::StaticReset::Add([] { MinionBase::Minions.clear(); });
  return true;
}();

constexpr const char* kIdleMove = "IdleMove";

// A control-point offset with its random spread on each axis.
Vector2 Offset(const std::vector<float>& base, const std::vector<float>& spread) {
  // Components a list lacks read as 0, so short lists are allowed: with base {2, 3} and spread
  // {1}, x falls between 1 and 3 and y stays 3.
  auto at = [](const std::vector<float>& v, size_t k) { return k < v.size() ? v[k] : 0.0f; };
  Vector2 o{at(base, 0), at(base, 1)};
  if (!spread.empty()) {
    o.x += engine::Random::Range(-at(spread, 0), at(spread, 0));
    o.y += engine::Random::Range(-at(spread, 1), at(spread, 1));
  }
  return o;
}
}  // namespace

void MinionBase::Init(const MinionChart& chart, HeroBase* hero, float durationTime) {
  // The object is pooled, so coroutines of its last use could still be running; an old
  // UnsummonTimer would end the new summon early.
  StopAllCoroutines();
  // The FSM is a component with coroutines of its own, which the call above does not reach. Its
  // state machine is dropped too, so no old state lasts through the appear time.
  if (MinionFSM* fsm = GetComponent<MinionFSM>()) {
    fsm->StopAllCoroutines();
    fsm->_stateMachine.reset();
  }
  caster = hero;
  transform()->set_localScale({chart.Size, chart.Size, 1});
  data = chart;
  if (!Ui) Ui = GetComponent<MinionUi>();
  if (!AttackCon) AttackCon = GetComponent<MinionAttackController>();
  if (MinionUi* ui = Ui.Get()) ui->Setup(chart);
  Stat = MinionStat(chart, hero);
  if (MinionAttackController* attack = AttackCon.Get()) attack->SetController(this, chart);
  min = BattleView::Min();
  max = BattleView::Max();
  Target = nullptr;
  IsDie = false;
  cMove = {};
  cSearch = {};
  // Taken from the transform as it stands, so the minion has to be placed before Init is called.
  originPos = transform()->position();
  pos = Vector2(originPos);
  dir = {0, 1};
  mTimerCurrent = 0;
  StartCoroutine(SummonSequence(durationTime));
  // OnDisable takes the entry out again, so a reused minion is not listed twice.
  Minions.emplace_back(this);
}

Routine MinionBase::SummonSequence(float durationTime) {
  if (MinionUi* ui = Ui.Get()) ui->Summon();
  // The FSM is set up only after the appear time, and the lifetime starts then too: a durationTime
  // of 10 runs out 10 s after the minion has appeared, not after Init.
  co_await engine::WaitForSeconds{kAppearSeconds};
  if (MinionFSM* fsm = GetComponent<MinionFSM>()) fsm->SetFSM(this);
  StartCoroutine(UnsummonTimer(durationTime));
}

Routine MinionBase::UnsummonTimer(float durationTime) {
  co_await engine::WaitForSeconds{durationTime};
  IsDie = true;
}

void MinionBase::SearchTarget() {
  // A search still under way is replaced, so two do not compete for Target.
  if (cSearch.valid()) StopCoroutine(cSearch);
  cSearch = StartCoroutine(SearchTargetSequence());
}

Routine MinionBase::SearchTargetSequence() {
  // A target killed while it was attacked is no target: without this the minion would stand
  // between its idle and attack states until the pooled enemy came back to life.
  if (EnemyBase* kept = Target.Get(); kept && kept->Stat.CurHp > 0) co_return;
  Target = nullptr;
  while (true) {
    const Vector2 me(transform()->position());
    EnemyBase* best = nullptr;
    float bestDistance = 0;
    // The nearest living enemy inside the view; one not yet walked into view is never chosen.
    for (const auto& ref : EnemyBase::Enemies) {
      EnemyBase* e = ref.Get();
      if (!e || e->Stat.CurHp <= 0) continue;
      const Vector2 p(e->transform()->position());
      if (!(min.x < p.x && p.x < max.x && min.y < p.y && p.y < max.y)) continue;
      const float d = Vector2::Distance(me, p);
      // The strict comparison keeps the earlier enemy in the list when two are equally near.
      if (!best || d < bestDistance) {
        best = e;
        bestDistance = d;
      }
    }
    if (best) {
      Target = best;
      targetPos = Vector2(best->transform()->position());
      cSearch = {};
      co_return;
    }
    // Nothing suitable in view: the whole list is looked through again next frame, until an enemy
    // is found or the search is stopped.
    co_await engine::NextFrame{};
  }
}

void MinionBase::IdleMove() {
  engine::Tween::Kill(kIdleMove);
  // An endless swing to local height 0.05 and back, half a second each way. It moves the model,
  // not the minion's own transform, so range and aim are not affected.
  if (engine::Transform* model = ModelTrf.Get())
    engine::Tween::LocalMoveY(model, 0.05f, 0.5f)->SetLoops(-1, engine::LoopType::Yoyo)->SetId(kIdleMove);
}

void MinionBase::StopIdleMove() {
  engine::Tween::Kill(kIdleMove);
  // Killing the swing leaves the model at whatever height it had reached, so it is eased back to
  // 0.
  if (engine::Transform* model = ModelTrf.Get()) engine::Tween::LocalMoveY(model, 0, 0.5f);
}

void MinionBase::Move() {
  if (!cMove.valid()) cMove = StartCoroutine(MoveSequence());
}

void MinionBase::StopMove() {
  if (!cMove.valid()) return;
  StopCoroutine(cMove);
  cMove = {};
  IdleMove();
}

void MinionBase::Face(Vector2 direction) {
  // A zero direction has no angle, so the model keeps its facing. The unrotated model faces up,
  // hence the 90 degrees: (-1, 0) gives 180 - 90 = 90.
  if (engine::Transform* model = ModelTrf.Get(); model && direction.sqrMagnitude() > 0)
    model->set_rotationZ(std::atan2(direction.y, direction.x) * engine::Mathf::Rad2Deg - 90.0f);
}

Routine MinionBase::MoveSequence() {
  EnemyBase* target = Target.Get();
  if (!target) co_return;
  // The curve's fixed start; BezierValue reads it from the member in each frame of the move.
  pos = Vector2(transform()->position());
  targetPos = Vector2(target->transform()->position());
  mTimerCurrent = 0;
  Vector2 o1{0, 0}, o2{0, 0};
  if (data.MoveType == MoveType::Curve) {
    // Drawn once per move: new random offsets in each frame would make the curve jump.
    o1 = Offset(data.BPos1, data.BPos1R);
    o2 = Offset(data.BPos2, data.BPos2R);
  }
  while (true) {
    // Fetched again after each wait, since the enemy may be gone or Target changed in between.
    target = Target.Get();
    if (!target) co_return;
    const Vector3 here = transform()->position();
    const Vector2 to(target->transform()->position());
    dir = (to - Vector2(here)).normalized();
    Face(dir);
    const float dt = engine::Time::deltaTime;
    // A dead enemy's object can still exist in its pool, so the null test above is not enough.
    // Clearing Target makes the next search choose anew.
    if (target->Stat.CurHp <= 0) {
      Target = nullptr;
      co_return;
    }
    if (OutOfRange()) {
      const float sx = here.x < min.x ? 1.0f : (here.x > max.x ? -1.0f : 0.0f);
      const float sy = here.y < min.y ? 1.0f : (here.y > max.y ? -1.0f : 0.0f);
      transform()->set_position(here + Vector3{sx, sy, 0} * (data.MoveSpd * dt));
    } else if (data.MoveType == MoveType::Curve) {
      // The curve runs at a quarter of real time, so it takes 4 s whatever its length, and MoveSpd
      // has no part in it. After that BezierValue clamps and the minion stays on the target's
      // position.
      mTimerCurrent += dt * 0.25f;
      targetPos = to;
      // The first control point is relative to the start and the second to the target, so the
      // second moves along with the enemy.
      const Vector2 p = BezierValue(pos + o1, targetPos + o2, mTimerCurrent);
      transform()->set_position({p.x, p.y, 0});
    } else if (data.MoveType == MoveType::Direct) {
      // Speed times frame time: a MoveSpd of 3 at 0.02 s per frame gives 0.06 units.
      const Vector2 step = dir * (data.MoveSpd * dt);
      transform()->set_position(here + Vector3{step.x, step.y, 0});
    }
    co_await engine::NextFrame{};
  }
}

bool MinionBase::OutOfRange() const {
  const Vector3 p = transform()->position();
  return p.x >= max.x - 2 && p.x <= min.x + 2 && p.y >= max.y - 2 && p.y <= min.y + 2;
}

bool MinionBase::CalcRange() const {
  EnemyBase* target = Target.Get();
  if (!target) return false;
  // The limit is inclusive: a target exactly Range away is in range.
  return Vector2::Distance(Vector2(transform()->position()), Vector2(target->transform()->position())) <= data.Range;
}

// A cubic Bezier curve by repeated interpolation between pos, p1, p2 and targetPos. Value 0 gives
// pos, 1 gives targetPos, and 0.5 gives (pos + 3 p1 + 3 p2 + targetPos) / 8.
Vector2 MinionBase::BezierValue(Vector2 p1, Vector2 p2, float value) const {
  const float c = engine::Mathf::Clamp01(value);
  const Vector2 a = Vector2::Lerp(pos, p1, c), b = Vector2::Lerp(p1, p2, c), e = Vector2::Lerp(p2, targetPos, c);
  const Vector2 ab = Vector2::Lerp(a, b, c), be = Vector2::Lerp(b, e, c);
  return Vector2::Lerp(ab, be, c);
}

void MinionBase::Unsummon() { StartCoroutine(UnsummonSequence()); }

Routine MinionBase::UnsummonSequence() {
  if (MinionUi* ui = Ui.Get()) ui->Unsummon();
  // Left before the fade, so code that walks Minions no longer meets one that is on its way out.
  LeaveList();
  co_await engine::WaitForSeconds{kFadeOutSeconds};
  gameObject()->SetActive(false);
}

void MinionBase::Die() { IsDie = true; }

void MinionBase::LeaveList() {
  // Erases nothing when the minion is already out, as in OnDisable after UnsummonSequence.
  std::erase_if(Minions, [this](const Ref<MinionBase>& m) { return m.RawUnchecked() == this; });
}

void MinionBase::OnDisable() {
  // Switched off by anything, it is off the field; its moves must not drive a pooled object.
  LeaveList();
  engine::Tween::KillTarget(transform());
  if (engine::Transform* model = ModelTrf.Get()) {
    engine::Tween::KillTarget(model);
    // A swing killed midway leaves the model off its origin, and the next use would start with
    // that shift.
    model->set_localPosition({0, 0, 0});
  }
  // Comes last: once returned, the object may be handed out again, so the clean-up has to be done
  // by then.
  ObjectPooler::ReturnToPool(gameObject());
}
