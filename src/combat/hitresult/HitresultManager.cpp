/*
 * Turns result-group rows into effects on heroes and enemies. A sequence coroutine walks its
 * groups in order, waits out the delay of enemy groups, searches for targets afterwards and passes
 * each one on. For an enemy, SendGroup either applies the hit rows at once through SendHits or
 * spawns projectiles that carry the rows with them. Groups aimed at heroes skip that step and
 * apply buffs and summons directly. Targets and attackers are held as Ref across waits and hits
 * and asked again before use, because either may be gone by then.
 */
#include "combat/hitresult/HitresultManager.h"

#include <algorithm>

#include "battle/BattleLayers.h"
#include "battle/CharacterAnchor.h"
#include "battle/EnemyBase.h"
#include "battle/HeroBase.h"
#include "battle/enemyskills/EnemyBuffController.h"
#include "battle/minions/MinionBase.h"
#include "battle/ports/HeroAttack.h"
#include "battle/skills/BuffController.h"
#include "battle/skills/BuffData.h"
#include "combat/ProjectileController.h"
#include "data/records/PlayerRecords.h"
#include "data/tables/CsvData.h"
#include "data/tables/MinionChart.h"
#include "data/tables/ProjectileChart.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/random/Random.h"
#include "foundation/format/ExtensionMethods.h"
#include "foundation/pool/ObjectPooler.h"

using engine::Ref;
using engine::Routine;
using engine::Vector2;
using engine::Vector3;

namespace {

// A whole-number roll 0-99 against the row's chance: Prob 0 still passes on a roll of 0.
bool Passes(const HitresultChart& row) { return static_cast<float>(engine::Random::Range(0, 100)) <= row.Prob; }

// Gives null for an empty id or when the tables are not there, so callers treat a null list as "no
// rows". The pointer is borrowed from the table.
const std::vector<HitresultChart>* RowsOf(const std::string& id) {
  if (id.empty() || !CsvData::Ins()) return nullptr;
  return CsvData::Ins()->HitresultChart.Find(id);
}

// The table's own row for the i-th of rows (callers may hold copies; buffs keep table rows).
const HitresultChart* TableRow(const std::vector<HitresultChart>& rows, size_t i) {
  // The match is by position, so a caller's copy must keep the table's row order. An index past
  // the table's list gives null, and the caller then drops the row's effect.
  const auto* list = RowsOf(rows[i].Id);
  return list && i < list->size() ? &(*list)[i] : nullptr;
}

void ShowFx(const std::string& id, engine::Transform* at) {
  if (id.empty()) return;
  // Effects are optional: with no display present the hit goes on without one.
  if (EffectDisplay* fx = EffectDisplay::Current()) fx->ShowFx(id, at);
}

void ShowDmg(Vector3 at, double damage, bool isCrit, bool isCrit2) {
  if (DamageNumbers* numbers = DamageNumbers::Current())
    numbers->ShowDmg({at.x, at.y, 0}, ExtensionMethods::ToCurrencyString(damage), isCrit, isCrit2);
}

}  // namespace

// Returns Refs rather than pointers because callers strike the enemies one by one, and an early
// strike may remove a later entry. There is one entry per matching collider, with no removal of
// duplicates.
std::vector<Ref<EnemyBase>> HitresultManager::InCircle(Vector2 centre, float radius) {
  std::vector<Ref<EnemyBase>> found;
  for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(centre, radius))
    if (c->CompareTag(BattleTags::Enemy))
      if (EnemyBase* e = c->GetComponent<EnemyBase>()) found.emplace_back(e);
  return found;
}

// The groups are taken by value so the coroutine keeps its own copy through the waits. Delays add
// up because groups run one after another: enemy groups with delays 0.5 and 0.3 act no earlier
// than 0.5 and 0.8 seconds after the start. Hero and Me groups have no wait of their own, but
// still come after the waits of the groups before them.
Routine HitresultManager::ResultGroupSequence(std::vector<ResultGroupChart> datas, HeroBase* caster, SkillType type) {
  const Ref<HeroBase> me(caster);
  for (const ResultGroupChart& data : datas) {
    switch (data.TargetType) {
      case TargetType::Hero:
        if (HeroBase* hero = me.Get())
          for (HeroBase* target : SearchHeroTargets(data, hero)) SendHitresult(data, hero, target);
        break;
      case TargetType::Me:
        if (HeroBase* hero = me.Get()) SendHitresult(data, hero, hero);
        break;
      case TargetType::Enemy: {
        co_await engine::WaitForSeconds{data.DelayTime};
        HeroBase* hero = me.Get();
        // A caster lost during the wait ends the whole sequence, later groups included.
        if (!hero) co_return;
        if (!data.DelayBeginFx.empty())
          if (EffectDisplay* fx = EffectDisplay::Current()) fx->ShowFx(data.DelayBeginFx);
        // Searched after the wait, so the targets are those in range when the group strikes, not
        // when the skill began.
        const std::vector<Ref<EnemyBase>> targets = SearchEnemyTargets(data, hero);
        // Each chosen enemy becomes the centre of its own circle, and everything inside is struck.
        // Circles may overlap: an enemy inside two of them is struck twice. With no chosen enemy
        // this branch sends nothing, not even projectiles.
        if (data.RangeType == RangeType::Circle && data.AddDelayTarget) {
          const float radius = data.RnageSize.empty() ? 0.0f : data.RnageSize[0];
          for (const auto& chosen : targets) {
            EnemyBase* centre = chosen.Get();
            // A strike around an earlier centre may have removed this one, and its position could
            // then no longer be read.
            if (!centre) continue;
            for (const auto& enemy : InCircle(centre->transform()->position(), radius))
              if (me.Get() && enemy.Get()) SendResultGroup(data, hero, type, enemy.Get());
          }
        } else if (targets.empty()) {
          // With nobody in range a projectile group still fires, straight up; a direct-hit group
          // does nothing without a target.
          SendResultGroup(data, hero, type, nullptr);
        } else {
          for (const auto& enemy : targets)
            if (me.Get() && enemy.Get()) SendResultGroup(data, hero, type, enemy.Get());
        }
        break;
      }
      default: break;
    }
  }
}

// What the impact sequence, a group's sending and the hit results on an enemy do differently for
// a hero and for a minion.
template <typename Who>
struct Attacker;

// The hero's side of the shared templates. The flags are compile-time constants, so SendHits drops
// the branches that do not apply through if constexpr.
template <>
struct Attacker<HeroBase> {
  static constexpr bool kLogsMiss = false;
  static constexpr bool kDebuffs = true;
  // Two critical tiers, the second drawn first; each adds its share on top of what came before.
  static double Strike(const HeroBase& hero, double base, bool& crit1, bool& crit2) {
    const float r2 = engine::Random::Range(0.0f, 100.0f);
    const float r1 = engine::Random::Range(0.0f, 100.0f);
    // The comparison is strict, so a chance of 0 cannot crit even on a roll of 0.
    crit1 = r1 < hero.Stat.CritChance;
    if (crit1) base = base + base * hero.Stat.CritDmg / 100;
    // The tiers are independent: the second can hit without the first. When both hit they
    // compound: base 200 with CritDmg 50 gives 300, and CritDmg2 100 then doubles that to 600, not
    // 500.
    crit2 = r2 < hero.Stat.CritChance2;
    if (crit2) base = base + base * hero.Stat.CritDmg2 / 100;
    return base;
  }
};

// The minion's side: misses are logged and debuff rows have no effect on the enemy.
template <>
struct Attacker<MinionBase> {
  static constexpr bool kLogsMiss = true;
  static constexpr bool kDebuffs = false;
  // One tier.
  static double Strike(const MinionBase& minion, double base, bool& crit1, bool& crit2) {
    const float r = engine::Random::Range(0.0f, 100.0f);
    crit1 = r < minion.Stat.CritChance;
    // Set explicitly because the damage number shown later takes both flags.
    crit2 = false;
    if (crit1) base = base * (1 + minion.Stat.CritDmg / 100);
    return base;
  }
};

// Unlike the hero's skill sequence, this one goes on when its attacker is gone. SendGroup then
// receives null: damage rows and projectiles are dropped, while pushes and stuns still land.
template <typename Who>
Routine HitresultManager::ImpactSequence(std::vector<ResultGroupChart> datas, Vector2 pos, Who* who) {
  const Ref<Who> me(who);
  for (const ResultGroupChart& data : datas) {
    // Skipped before the wait, so the delay of a group that is not for enemies does not hold back
    // the next one.
    if (data.TargetType != TargetType::Enemy) continue;
    co_await engine::WaitForSeconds{data.DelayTime};
    if (!data.DelayBeginFx.empty())
      if (EffectDisplay* fx = EffectDisplay::Current()) fx->ShowFx(data.DelayBeginFx, Vector3{pos.x, pos.y, 0});
    // The point stays fixed but the enemies are looked up anew for each group, so one that walks
    // in between two groups is caught by the second. SkillType::None means projectiles from here
    // are not aimed.
    for (const auto& enemy : SearchEnemyTargets(data, pos))
      if (enemy.Get()) SendGroup(data, me.Get(), SkillType::None, enemy.Get());
  }
}

Routine HitresultManager::ResultGroupSequence(std::vector<ResultGroupChart> datas, Vector2 pos, HeroBase* caster) {
  return ImpactSequence(std::move(datas), pos, caster);
}

Routine HitresultManager::ResultGroupSequence(std::vector<ResultGroupChart> datas, Vector2 pos, MinionBase* minion) {
  return ImpactSequence(std::move(datas), pos, minion);
}

// The routine takes its own copy of the groups, so the caller's list need not outlive this call.
void HitresultManager::RunResultGroup(const std::vector<ResultGroupChart>& datas, Vector2 pos, HeroBase* caster) {
  StartCoroutine(ResultGroupSequence(datas, pos, caster));
}

void HitresultManager::RunResultGroup(const std::vector<ResultGroupChart>& datas, Vector2 pos, MinionBase* minion) {
  StartCoroutine(ResultGroupSequence(datas, pos, minion));
}

// Chooses between two deliveries. Without a projectile id the rows strike the target now; with
// one, each row of the projectile table spawns a shot that carries the hit rows.
template <typename Who>
void HitresultManager::SendGroup(const ResultGroupChart& data, Who* who, SkillType type, EnemyBase* target) {
  // Static, so the reference to the empty list stays valid. A projectile group whose hit-result id
  // finds nothing still fires, carrying no rows.
  static const std::vector<HitresultChart> kNone;
  const std::vector<HitresultChart>* found = RowsOf(data.Hitresult);
  const std::vector<HitresultChart>& rows = found ? *found : kNone;
  if (found && data.Projectile.empty() && target) {
    SendHits(rows, target, who);
    return;
  }
  if (data.Projectile.empty()) return;
  // The projectiles start at the caster's anchor; a caster gone from the field fires none.
  engine::Transform* anchor = who ? who->ProjectileAnchor.Get() : nullptr;
  const auto* shots = CsvData::Ins()->ProjectileChart.Find(data.Projectile);
  if (!anchor || !shots) return;
  // Straight up is the default. Only an ActiveEnemyTarget skill with a target aims: from an anchor
  // at (0, 0) to an enemy at (3, 4) the direction is (0.6, 0.8).
  Vector2 dir{0, 1};
  if (type == SkillType::ActiveEnemyTarget && target)
    dir = (Vector2(target->transform()->position()) - Vector2(anchor->position())).normalized();
  for (const ProjectileChart& shot : *shots) {
    // PosX shifts the start along the world's x axis whatever the direction, so several rows can
    // form a spread side by side.
    const Vector3 from = anchor->position();
    auto* projectile = ObjectPooler::SpawnFromPool<ProjectileController>(shot.Model, {from.x + shot.PosX, from.y, 0});
    projectile->Setup(shot, rows, who, dir, target);
  }
}

void HitresultManager::SendResultGroup(const ResultGroupChart& data, HeroBase* caster, SkillType type,
                                       EnemyBase* target) {
  SendGroup(data, caster, type, target);
}

void HitresultManager::SendResultGroup(const ResultGroupChart& data, MinionBase* minion, SkillType type,
                                       EnemyBase* target) {
  SendGroup(data, minion, type, target);
}

// Applies the rows in order, each with its own chance roll, so one attack can land its damage and
// miss its stun.
template <typename Who>
void HitresultManager::SendHits(const std::vector<HitresultChart>& datas, EnemyBase* target, Who* who) {
  const Ref<EnemyBase> enemy(target);
  const Ref<Who> me(who);
  for (size_t i = 0; i < datas.size(); ++i) {
    const HitresultChart& row = datas[i];
    // Damage from an earlier row may have removed the enemy; the remaining rows are then dropped.
    if (!enemy.Get()) return;
    if (!Passes(row)) {
      if constexpr (Attacker<Who>::kLogsMiss) engine::Debug::Log("미스");
      continue;
    }
    // Shown once the roll passes and before the type is looked at, so it also appears for a row
    // that changes nothing, such as a minion's debuff.
    ShowFx(row.HitFx, target->transform());
    switch (row.Type) {
      case HitType::Dmg: {
        // Without its attacker a row has no attack to take.
        Who* attacker = me.Get();
        if (row.FactorOwner != FactorOwner::Caster || !attacker) break;
        bool crit1 = false, crit2 = false;
        // Flat value plus a percentage of the attacker's Atk, before criticals: Value 10, Atk 200
        // and ValuePercent 150 give 10 + 300 = 310.
        const double base =
            Attacker<Who>::Strike(*attacker, row.Value + attacker->Stat.Atk * row.ValuePercent / 100, crit1, crit2);
        // Read before the damage is dealt, since the hit may remove the enemy and its transform
        // with it.
        const Vector3 at = target->transform()->position();
        const double damage = target->TakeDmg(base, attacker->Stat.Attr, crit1, row.StiffTime);
        // Shows what TakeDmg returned, not the amount sent in.
        ShowDmg(at, damage, crit1, crit2);
        break;
      }
      case HitType::Debuff:
        if constexpr (Attacker<Who>::kDebuffs)
          if (EnemyBuffController* buffs = target->BuffCon.Get())
            if (const HitresultChart* tableRow = TableRow(datas, i)) {
              EnemyBuff buff;
              buff.SetHitresult(*tableRow);
              buffs->TakeBuff(buff);
            }
        break;
      // Pushes and stuns take their numbers from the row alone, so they land even when the
      // attacker is gone.
      case HitType::Push: target->Push(row.Value, row.DurationTime); break;
      case HitType::Stun: target->Stun(row.DurationTime); break;
      default: break;
    }
  }
}

void HitresultManager::SendHitresult(const std::vector<HitresultChart>& datas, EnemyBase* target, MinionBase* minion) {
  SendHits(datas, target, minion);
}

void HitresultManager::SendHitresult(const std::vector<HitresultChart>& datas, EnemyBase* target, HeroBase* caster) {
  SendHits(datas, target, caster);
}

// The outcome depends on the row and the receiving hero, not on the caster. Misses are logged
// here, unlike a hero's misses on an enemy.
void HitresultManager::SendHitresult(const ResultGroupChart& data, HeroBase*, HeroBase* target) {
  const std::vector<HitresultChart>* rows = RowsOf(data.Hitresult);
  if (!rows || !target) return;
  for (const HitresultChart& row : *rows) {
    if (!Passes(row)) {
      engine::Debug::Log("미스");
      continue;
    }
    if (!row.HitFx.empty())
      if (EffectDisplay* fx = EffectDisplay::Current()) fx->ShowFx(row.HitFx, target->Anchor.Get());
    switch (row.Type) {
      // Both kinds go to the same controller. The row already comes from the table itself, so no
      // TableRow lookup is needed here.
      case HitType::Buff:
      case HitType::Debuff:
        if (BuffController* buffs = target->BuffCon.Get()) {
          BuffData buff;
          buff.SetData(row);
          buffs->TakeBuff(buff);
        }
        break;
      case HitType::Summon: Summon(row, target); break;
      default: break;
    }
  }
}

// Spawns one minion per id. An id the table lacks is logged and skipped, and the others still
// appear.
void HitresultManager::Summon(const HitresultChart& row, HeroBase* target) {
  for (size_t j = 0; j < row.SummonIds.size(); ++j) {
    const MinionChart* chart = CsvData::Ins()->MinionChart.Find(row.SummonIds[j]);
    if (!chart) {
      engine::Debug::LogError("HitresultManager: " + row.Id + " summons minion " + row.SummonIds[j] +
                              ", which the minion table lacks");
      continue;
    }
    auto* minion = ObjectPooler::SpawnFromPool<MinionBase>("MinionObj", {0, 0, 0});
    if (!minion) continue;
    minion->transform()->set_localScale({chart->Size, chart->Size, 0});
    // The position lists run parallel to the ids and may be shorter; a missing entry counts as 0.
    const float x = j < row.SummonPosX.size() ? row.SummonPosX[j] : 0.0f;
    const float y = j < row.SummonPosY.size() ? row.SummonPosY[j] : 0.0f;
    Vector3 at{x, y, 0};
    // For Fix the listed position is a place in the world; otherwise it is an offset from the
    // hero. With the anchor at (2, 1), an offset of (1, -0.5) puts the minion at (3, 0.5).
    if (row.SummonPosType != SummonPosType::Fix) {
      engine::Transform* anchor = target->ProjectileAnchor.Get();
      const Vector3 from = anchor ? anchor->position() : target->transform()->position();
      at = {from.x + x, from.y + y, 0};
    }
    minion->transform()->set_position(at);
    minion->Init(*chart, target, row.DurationTime);
  }
}

// Neighbours are found by slot number: for a caster in slot 2, Side gives the heroes in slots 1
// and 3. All includes the caster.
std::vector<HeroBase*> HitresultManager::SearchHeroTargets(const ResultGroupChart& data, HeroBase* caster) {
  std::vector<HeroBase*> found;
  // Stands in for a hero without data. Two such heroes share the number, and equal numbers are not
  // neighbours, so neither counts as beside the other.
  const int slot = caster && caster->Data ? caster->Data->SlotNo : -100;
  for (const auto& ref : HeroBase::Heroes) {
    HeroBase* hero = ref.Get();
    if (!hero) continue;
    const int s = hero->Data ? hero->Data->SlotNo : -100;
    const bool side = s == slot - 1 || s == slot + 1;
    switch (data.TargetDetail) {
      case TargetDetail::All: found.push_back(hero); break;
      case TargetDetail::Side:
        if (side) found.push_back(hero);
        break;
      case TargetDetail::SideAndMe:
        // The caster is matched by pointer, so it is included even without data.
        if (side || hero == caster) found.push_back(hero);
        break;
      default: break;
    }
  }
  return found;
}

// Returns a copy of the Refs, so changes to the range's own list while hits land do not disturb
// the caller's loop.
std::vector<Ref<EnemyBase>> HitresultManager::SearchEnemyTargets(const ResultGroupChart& data, HeroBase* caster) {
  std::vector<Ref<EnemyBase>> found;
  HeroTargeting* range = caster ? caster->Range.Get() : nullptr;
  if (!range) return found;
  const auto& targets = range->Targets;
  switch (data.TargetDetail) {
    case TargetDetail::All: found = targets; break;
    case TargetDetail::Closest: {
      // Clamped to 0 before the cast, as a negative count would become a huge size. With 5
      // targets, a count of 3 takes 3, 8 takes 5 and -1 takes none. Nothing is sorted here: the
      // first n are the closest only because of the order Targets keeps.
      const size_t n = std::min(targets.size(), static_cast<size_t>(std::max(0, data.TargetCount)));
      found.assign(targets.begin(), targets.begin() + static_cast<std::ptrdiff_t>(n));
      break;
    }
    default: break;
  }
  return found;
}

// Groups that are not circles, or have no size, find nobody.
std::vector<Ref<EnemyBase>> HitresultManager::SearchEnemyTargets(const ResultGroupChart& data, Vector2 pos) {
  std::vector<Ref<EnemyBase>> found;
  if (data.RangeType != RangeType::Circle || data.RnageSize.empty()) return found;
  found = InCircle(pos, data.RnageSize[0]);
  switch (data.TargetDetail) {
    case TargetDetail::All: return found;
    case TargetDetail::Closest: {
      auto distance = [pos](const Ref<EnemyBase>& e) {
        return Vector2::Distance(pos, Vector2(e.Get()->transform()->position()));
      };
      // The query promises no order by distance, so it is sorted here. The stable sort keeps
      // enemies at equal distance in query order.
      std::stable_sort(found.begin(), found.end(),
                       [&](const Ref<EnemyBase>& a, const Ref<EnemyBase>& b) { return distance(a) < distance(b); });
      if (found.size() > static_cast<size_t>(std::max(0, data.TargetCount)))
        found.resize(static_cast<size_t>(std::max(0, data.TargetCount)));
      return found;
    }
    // Any other target detail discards what the circle found.
    default: return {};
  }
}
