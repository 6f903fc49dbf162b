/*
 * Drives a minion's fire and its footwork in two coroutines that Attack starts and StopAttack ends
 * together. AttackSequence launches volleys through UseAttack in a rhythm set by the minion's
 * speed, while AttackMoveSequence turns the model and tweens the minion about its target. They
 * share dir: the move loop writes the aim and each volley reads it. SetController has to run
 * first, as it supplies the minion and its row.
 */
#include "battle/minions/MinionAttackController.h"

#include <cmath>

#include "battle/EnemyBase.h"
#include "battle/minions/MinionBase.h"
#include "battle/ports/CombatPorts.h"
#include "data/tables/CsvData.h"
#include "data/tables/ProjectileChart.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

using engine::Routine;
using engine::Vector2;
using engine::Vector3;

void MinionAttackController::SetController(MinionBase* minionBase, const MinionChart& chart) {
  StopAllCoroutines();
  // Attack starts a loop only when its handle is not valid, so the old handles must be emptied
  // along with the stop.
  cAttack = {};
  cAttackMove = {};
  me = minionBase;
  data = chart;
  dir = {0, 1, 0};
}

void MinionAttackController::Attack() {
  if (!cAttack.valid()) cAttack = StartCoroutine(AttackSequence());
  if (!cAttackMove.valid()) cAttackMove = StartCoroutine(AttackMoveSequence());
}

void MinionAttackController::StopAttack() {
  if (cAttack.valid()) StopCoroutine(cAttack);
  if (cAttackMove.valid()) StopCoroutine(cAttackMove);
  cAttack = {};
  cAttackMove = {};
}

Routine MinionAttackController::AttackSequence() {
  MinionBase* m = me.Get();
  // Read once per start: a later change of speed takes effect only after StopAttack and Attack.
  const float s = m ? m->Stat.Spd : 0;
  // Without a positive speed there is no rhythm to fire at (decreases of 100 % or more).
  if (!(s > 0)) co_return;
  // The first volley comes 0.2 / s after the start and the next ones 1 / s apart: at s = 2 they
  // fall at 0.1, 0.6 and 1.1 s.
  co_await engine::WaitForSeconds{0.2 / s};
  while (true) {
    UseAttack();
    co_await engine::WaitForSeconds{0.8 / s};
    co_await engine::WaitForSeconds{0.2 / s};
  }
}

void MinionAttackController::UseAttack() {
  MinionBase* m = me.Get();
  ProjectileLauncher* launcher = ProjectileLauncher::Current();
  const CsvData* tables = CsvData::Ins();
  if (!m || !launcher || !tables) return;
  // Missing hit rows still let the volley fly, with this empty list in their place; missing
  // projectile rows cancel it.
  static const std::vector<HitresultChart> kNone;
  const std::vector<HitresultChart>* found = tables->HitresultChart.Find(data.Hitresult);
  const std::vector<ProjectileChart>* rows = tables->ProjectileChart.Find(data.Projectile);
  if (!rows) return;
  engine::Transform* anchor = m->ProjectileAnchor.Get();
  const Vector3 from = anchor ? anchor->position() : m->transform()->position();
  for (const ProjectileChart& row : *rows)
    launcher->LaunchMinionAttack(row, {from.x + row.PosX, from.y, 0}, found ? *found : kNone, m, {dir.x, dir.y},
                                 m->Target.Get());
}

Routine MinionAttackController::AttackMoveSequence() {
  while (true) {
    MinionBase* m = me.Get();
    EnemyBase* target = m ? m->Target.Get() : nullptr;
    // Without a living target the loop idles instead of ending, so it takes up a new Target by
    // itself. Until then dir keeps the last aim.
    if (!m || !target || target->Stat.CurHp <= 0) {
      co_await engine::NextFrame{};
      continue;
    }
    const Vector3 here = m->transform()->position();
    const Vector3 there = target->transform()->position();
    dir = (there - here).normalized();
    // The 90 degrees are taken off because the unrotated model faces up: a target straight above
    // gives rotation 0, one to the right -90. A zero direction has no angle and is left out.
    if (engine::Transform* model = m->ModelTrf.Get(); model && (dir.x != 0 || dir.y != 0))
      model->set_rotationZ(std::atan2(dir.y, dir.x) * engine::Mathf::Rad2Deg - 90.0f);
    if (data.MoveType == MoveType::None) {
      co_await engine::NextFrame{};
      continue;
    }
    if (m->CalcRange()) {
      // At a third of Range or more, the minion backs off by a sixth of Range over one second.
      // With Range 6 and a distance of 4 it moves 1 unit away. dir is not refreshed during that
      // second.
      if (Vector2::Distance(Vector2(here), Vector2(there)) >= data.Range / 3) {
        engine::Tween::Kill("MinionMove2");
        engine::Tween::Move(m->transform(), here - dir * (data.Range / 6), 1)
            ->SetEase(engine::Ease::Linear)
            ->SetId("MinionMove2");
        co_await engine::WaitForSeconds{1};
      }
      co_await engine::NextFrame{};
    } else {
      // Out of range, it heads for a point 2 units short of the target. The tween is rebuilt each
      // frame from the current position, so its end point follows a moving target.
      engine::Tween::Kill("MinionMove1");
      engine::Tween::Move(m->transform(), there - dir * 2, 1)->SetEase(engine::Ease::Linear)->SetId("MinionMove1");
      co_await engine::NextFrame{};
    }
  }
}
