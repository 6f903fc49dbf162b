/*
 * Runs one enemy's skills as coroutines. Setup sorts the chart's skill rows into a cool-time list
 * and a death list and starts SkillSequence, which advances the cool times each frame and hands a
 * ready skill to UseSkill. UseSkill picks the targets, waits for the fire frame, applies the hit
 * through SendHitresult and waits out the remaining frames. The usingSkill flag keeps a second
 * cool-time skill from starting meanwhile. Running coroutines hold pointers into the two skill
 * vectors, so these must not change while one runs.
 */
#include "battle/enemyskills/EnemySkillController.h"

#include <algorithm>

#include "battle/EnemyBase.h"
#include "battle/EnemySpawner.h"
#include "battle/enemyskills/EnemyBuffController.h"
#include "battle/ports/CombatPorts.h"
#include "data/csv/CsvNumber.h"
#include "data/tables/CsvData.h"
#include "data/tables/EnemyChart.h"
#include "data/tables/EnemySkillChart.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "foundation/format/ExtensionMethods.h"

using engine::Ref;
using engine::Routine;
using engine::Vector2;

namespace {
constexpr float kFramesPerSecond = 30.0f;

void ShowFx(const std::string& id, engine::Transform* at) {
  if (id.empty()) return;
  if (EffectDisplay* fx = EffectDisplay::Current()) fx->ShowFx(id, at);
}

// Measured in the plane: both positions are cut to two dimensions first, so a difference in z does
// not count.
float Distance(EnemyBase* a, EnemyBase* b) {
  return Vector2::Distance(Vector2(a->transform()->position()), Vector2(b->transform()->position()));
}
}  // namespace

void EnemySkillController::Setup(EnemyBase* enemyBase, const EnemyChart& chart) {
  // Coroutines stop before the lists are cleared, since a running UseSkill points into them. A
  // skill cut off this way does not reach its own reset, so usingSkill is cleared below.
  StopAllCoroutines();
  Skills.clear();
  DieSkills.clear();
  me = enemyBase;
  usingSkill = false;
  if (chart.Skill.empty()) return;
  for (const std::string& id : chart.Skill) {
    // An empty id ends the list and later ids are not read, whereas an id missing from the table
    // is logged and passed over.
    if (id.empty()) break;
    const EnemySkillChart* row = CsvData::Ins()->EnemySkillChart.Find(id);
    if (!row) {
      engine::Debug::LogError("EnemySkillController: enemy " + chart.Id + " names skill " + id +
                              ", which the enemy-skill table lacks");
      continue;
    }
    (row->UseConType == EnemySkillUseConType::Die ? DieSkills : Skills).emplace_back(*row);
  }
  // With die skills alone the loop would have nothing to fill.
  if (!Skills.empty()) StartCoroutine(SkillSequence());
}

Routine EnemySkillController::SkillSequence() {
  while (true) {
    EnemyBase* enemy = me.Get();
    // While the enemy is stunned its cool times stand still. A skill already in UseSkill goes on,
    // as nothing there looks at the stun.
    if (enemy && !enemy->isStunned)
      for (EnemySkill& skill : Skills) {
        // Called outside the usingSkill test so that the other skills keep cooling while one runs.
        const bool ready = skill.ProgressCoolTime();
        // UseSkill runs up to its first wait within this call, so usingSkill is already true for
        // the next skill in the list: of two that are ready in one frame, the earlier starts.
        if (ready && !usingSkill) StartCoroutine(UseSkill(&skill));
      }
    co_await engine::NextFrame{};
  }
}

Routine EnemySkillController::UseSkill(EnemySkill* skill) {
  usingSkill = true;
  const EnemySkillChart& row = *skill->Data;
  if (EnemyBase* enemy = me.Get()) ShowFx(row.BeginFx, enemy->transform());
  // Held as Refs because an enemy may be gone when the wait ends; Get() then gives null and the
  // loop below passes over it.
  std::vector<Ref<EnemyBase>> targets = SearchTarget(*skill);
  co_await engine::WaitForSeconds{row.FireFrame / kFramesPerSecond};
  // Against the whole field, caster included, the targets are the field as it stands when the
  // skill fires; every other choice was made at the start.
  if (row.Target == EnemySkillTargetType::All && row.TargetRange <= 0) targets = SearchTarget(*skill);
  // A target switched off meanwhile (the field cleared under a dying caster) is back in its
  // pool, off the field: it takes nothing.
  for (const Ref<EnemyBase>& target : targets)
    if (EnemyBase* t = target.Get(); t && t->gameObject()->activeInHierarchy()) SendHitresult(t, *skill);
  // The rest of the skill's length: with FireFrame 12 and TotalFrame 30 the hit comes at 0.4 s and
  // this wait adds 0.6 s.
  co_await engine::WaitForSeconds{(row.TotalFrame - row.FireFrame) / kFramesPerSecond};
  skill->InitCoolTime();
  usingSkill = false;
}

void EnemySkillController::UseDieSkill() {
  // usingSkill is not tested here, so die skills start together, even beside a cool-time skill
  // that is still running.
  for (EnemySkill& skill : DieSkills) StartCoroutine(UseSkill(&skill));
}

std::vector<Ref<EnemyBase>> EnemySkillController::SearchTarget(const EnemySkill& skill) const {
  std::vector<Ref<EnemyBase>> found;
  EnemyBase* caster = me.Get();
  if (!caster) return found;
  const EnemySkillChart& row = *skill.Data;
  // A TargetRange of 0 or less means no distance limit; only All and AllNotMe look at it.
  const bool ranged = row.TargetRange > 0;
  switch (row.Target) {
    case EnemySkillTargetType::Me: found.emplace_back(caster); break;
    case EnemySkillTargetType::Close: {
      // The first TargetCount + 1 by distance, equal distances in list order: each distance is
      // taken once and only the nearest are ordered.
      struct Near {
        float distance;
        size_t index;
        // partial_sort does not keep the order of equal elements, so the index settles ties. It
        // also leads back to the Ref in Enemies.
        bool operator<(const Near& o) const { return distance < o.distance || (distance == o.distance && index < o.index); }
      };
      std::vector<Near> near;
      near.reserve(EnemyBase::Enemies.size());
      for (size_t i = 0; i < EnemyBase::Enemies.size(); ++i)
        if (EnemyBase* e = EnemyBase::Enemies[i].Get()) near.push_back({Distance(caster, e), i});
      // One more than TargetCount, because the caster, when itself listed, takes a place at
      // distance 0 and is dropped below. With TargetCount 2 and distances 0, 1, 3, 5, the entries
      // 0, 1, 3 are ordered and the enemies at 1 and 3 returned. The min keeps the sort inside the
      // vector when there are fewer enemies.
      const size_t n = std::min(near.size(), static_cast<size_t>(std::max(0, row.TargetCount)) + 1);
      std::partial_sort(near.begin(), near.begin() + static_cast<std::ptrdiff_t>(n), near.end());
      for (size_t i = 0; i < n; ++i) {
        const Ref<EnemyBase>& e = EnemyBase::Enemies[near[i].index];
        if (e.Get() != caster) found.push_back(e);
      }
      break;
    }
    case EnemySkillTargetType::All:
    case EnemySkillTargetType::AllNotMe: {
      const bool withMe = row.Target == EnemySkillTargetType::All;
      for (const auto& e : EnemyBase::Enemies) {
        EnemyBase* other = e.Get();
        if (!other || (!withMe && other == caster)) continue;
        if (!ranged || Distance(caster, other) <= row.TargetRange) found.push_back(e);
      }
      break;
    }
    default: break;
  }
  return found;
}

float EnemySkillController::Number(const EnemySkill& skill, const std::string& param, const char* column) {
  float value = 0;
  if (CsvNumber::ParseFloat(param, value)) return value;
  engine::Debug::LogError("EnemySkillController: skill " + skill.Data->Id + " has " + column + " '" + param +
                          "', which is not a number; read as 0");
  return 0;
}

// HitType decides how the parameters are read: Summon passes Param1 on as text and takes Param2 as
// a count, Heal and Dmg take Param1 as a number, and the three buff types use only the row's Id.
void EnemySkillController::SendHitresult(EnemyBase* target, const EnemySkill& skill) {
  const EnemySkillChart& row = *skill.Data;
  ShowFx(row.HitFx, target->transform());
  switch (row.HitType) {
    case EnemySkillHitType::Summon: {
      EnemyBase* caster = me.Get();
      EnemySpawner* spawner = EnemySpawner::Ins();
      if (!caster || !spawner) break;
      int32_t n = 0;
      if (!CsvNumber::ParseInt(row.Param2, n))
        engine::Debug::LogError("EnemySkillController: skill " + row.Id + " has Param2 '" + row.Param2 +
                                "', which is not a whole number; nothing summoned");
      const engine::Vector3 at = caster->transform()->position();
      // Summons appear at the caster, not at the target. This runs once per target, so a Param2 of
      // 2 with three targets spawns six.
      for (int32_t i = 0; i < n; ++i) spawner->SpawnSummonEnemy(row.Param1, at.x, at.y);
      break;
    }
    case EnemySkillHitType::Immune:
    case EnemySkillHitType::Buff:
    case EnemySkillHitType::Debuff:
      if (EnemyBuffController* buffs = target->BuffCon.Get()) {
        EnemyBuff buff;
        buff.SetEnemyBuff(row.Id);
        buffs->TakeBuff(buff);
      }
      break;
    case EnemySkillHitType::Heal: target->TakeHeal(Number(skill, row.Param1, "Param1")); break;
    case EnemySkillHitType::Dmg: {
      EnemyBase* caster = me.Get();
      // The caster may be gone when the skill fires; the damage then carries no attribute.
      const Attr attr = caster ? caster->Stat.Attr : Attr::None;
      // Read before the damage is dealt, so the number appears where the target stood when hit. It
      // shows what TakeDmg returned, not the row's value.
      const engine::Vector3 at = target->transform()->position();
      const double d = target->TakeDmg(Number(skill, row.Param1, "Param1"), attr);
      if (DamageNumbers* numbers = DamageNumbers::Current())
        numbers->ShowDmg({at.x, at.y, 0}, ExtensionMethods::ToCurrencyString(d), false, false);
      break;
    }
  }
}
