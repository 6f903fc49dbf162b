/*
 * Turns skill rows and hero hit results into timed entries and derives the enemy's stats from the
 * entries listed. Each buff runs in its own coroutine, which adds the entry, waits out its
 * duration and removes it by serial. Both changes end in a full recompute from the unbuffed
 * values, so nothing has to be subtracted when a buff ends.
 */
#include "battle/enemyskills/EnemyBuffController.h"

#include <algorithm>

#include "battle/EnemyBase.h"
#include "battle/enemyskills/EnemySkill.h"
#include "battle/enemyskills/EnemySkillController.h"
#include "battle/ports/CombatPorts.h"
#include "data/tables/CsvData.h"
#include "data/tables/EnemySkillChart.h"
#include "data/tables/HitresultChart.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace {
bool ReadAttr(const std::string& text, Attr& out) {
  if (text == "Red") out = Attr::Red;
  else if (text == "Green") out = Attr::Green;
  else if (text == "Blue") out = Attr::Blue;
  else return false;
  return true;
}
}  // namespace

void EnemyBuff::SetEnemyBuff(const std::string& id) {
  Hitresult = nullptr;
  Data = CsvData::Ins()->EnemySkillChart.Find(id);
  if (!Data) {
    engine::Debug::LogError("EnemyBuff: the enemy-skill table has no skill " + id);
    return;
  }
  DurationFx = Data->DurationFx;
  const EnemySkill skill(*Data);
  // The column holding the duration depends on the type: immunity keeps it in Param2, while speed
  // and defence changes need Param2 for the amount and keep it in Param3. Other rows leave
  // DurationTime as it was.
  if (Data->HitType == EnemySkillHitType::Immune)
    DurationTime = EnemySkillController::Number(skill, Data->Param2, "Param2");
  else if ((Data->HitType == EnemySkillHitType::Buff || Data->HitType == EnemySkillHitType::Debuff) &&
           (Data->Param1 == "Spd" || Data->Param1 == "Def"))
    DurationTime = EnemySkillController::Number(skill, Data->Param3, "Param3");
}

void EnemyBuff::SetHitresult(const HitresultChart& chart) {
  Data = nullptr;
  Hitresult = &chart;
  DurationTime = chart.DurationTime;
  DurationFx = chart.DurationFx;
}

void EnemyBuffController::TakeBuff(EnemyBuff buff) {
  if (!buff.Data && !buff.Hitresult) return;
  StartCoroutine(BuffSequence(std::move(buff)));
}

engine::Routine EnemyBuffController::BuffSequence(EnemyBuff buff) {
  // Stamps the serial on this coroutine's own copy before listing it, so the removal below finds
  // exactly this entry.
  AddBuff(buff);
  if (!buff.DurationFx.empty())
    if (EnemyBase* enemy = me.Get())
      if (EffectDisplay* fx = EffectDisplay::Current()) fx->ShowFx(buff.DurationFx, enemy->transform()->position());
  co_await engine::WaitForSeconds{buff.DurationTime};
  RemoveBuff(buff);
}

void EnemyBuffController::AddBuff(EnemyBuff& buff) {
  buff.serial = ++nextSerial;
  Buffs.push_back(buff);
  CalcStat();
}

void EnemyBuffController::RemoveBuff(const EnemyBuff& buff) {
  const auto it =
      std::find_if(Buffs.begin(), Buffs.end(), [&](const EnemyBuff& b) { return b.serial == buff.serial; });
  if (it != Buffs.end()) Buffs.erase(it);
  CalcStat();
}

void EnemyBuffController::CalcStat() {
  EnemyBase* enemy = me.Get();
  if (!enemy) return;
  EnemyStat& stat = enemy->Stat;
  // Must come first: the percentages below apply to the current values and would otherwise pile up
  // with every recompute.
  stat.InitStat();
  std::vector<Attr> immunes;
  float s = 0, d = 0;
  for (const EnemyBuff& buff : Buffs) {
    if (buff.Data && !buff.Hitresult) {
      const EnemySkillChart& row = *buff.Data;
      const EnemySkill skill(row);
      switch (row.HitType) {
        case EnemySkillHitType::Immune: {
          Attr attr{};
          // Each colour is listed once, however many buffs grant it; unknown text grants none.
          if (ReadAttr(row.Param1, attr) && std::find(immunes.begin(), immunes.end(), attr) == immunes.end())
            immunes.push_back(attr);
          break;
        }
        case EnemySkillHitType::Buff:
        case EnemySkillHitType::Debuff: {
          const float sign = row.HitType == EnemySkillHitType::Buff ? 1.0f : -1.0f;
          if (row.Param1 == "Spd") s += sign * EnemySkillController::Number(skill, row.Param2, "Param2");
          else if (row.Param1 == "Def") d += sign * EnemySkillController::Number(skill, row.Param2, "Param2");
          break;
        }
        default: break;
      }
    } else if (buff.Hitresult && !buff.Data) {
      // Of the hero hit results, only speed debuffs count here; others stay listed for their time
      // without changing a stat.
      if (buff.Hitresult->Type == HitType::Debuff && buff.Hitresult->StatType == StatType::Spd)
        s -= buff.Hitresult->ValuePercent;
    }
  }
  stat.AddSpd = s;
  stat.AddDef = d;
  stat.Immunes = immunes;
  // Percentages are summed before they are applied: +30 and -10 make 20, so a speed of 5 becomes
  // 6.
  stat.Spd = stat.Spd + stat.Spd * (stat.AddSpd / 100);
  stat.Def = stat.Def + stat.Def * (stat.AddDef / 100);
}
