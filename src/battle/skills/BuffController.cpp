/*
 * Keeps a hero's timed buffs and folds them into its stats. TakeBuff starts one coroutine per
 * buff, which adds its entry, recomputes, waits, removes the entry and recomputes again. Buffs and
 * serials are parallel, so an index must mean the same buff in both.
 */
#include "battle/skills/BuffController.h"

#include <algorithm>

#include "battle/HeroBase.h"
#include "battle/StageManager.h"
#include "battle/Slot.h"
#include "battle/ports/CombatPorts.h"
#include "data/records/PlayerRecords.h"
#include "data/tables/HitresultChart.h"

void BuffController::Init(HeroBase* hero) { me = hero; }

void BuffController::TakeBuff(BuffData data) { StartCoroutine(BuffSequence(data, nextSerial++)); }

engine::Routine BuffController::BuffSequence(BuffData data, int serial) {
  Buffs.push_back(data);
  serials.push_back(serial);
  CalcStat();
  if (data.Data && !data.Data->DurationFx.empty())
    if (HeroBase* hero = me.Get())
      if (EffectDisplay* fx = EffectDisplay::Current()) fx->ShowFx(data.Data->DurationFx, hero->Anchor.Get(), data.DurationTime);
  co_await engine::WaitForSeconds{data.DurationTime};
  // Searched by serial, as entries that ended earlier shift the positions and stacked buffs of one
  // row look alike.
  const auto at = std::find(serials.begin(), serials.end(), serial);
  if (at != serials.end()) {
    // Buffs goes first, because erasing from serials invalidates the iterator that gives the
    // offset.
    Buffs.erase(Buffs.begin() + (at - serials.begin()));
    serials.erase(at);
  }
  CalcStat();
}

void BuffController::CalcStat() {
  HeroBase* hero = me.Get();
  if (!hero) return;
  // Starting from the hero's sheet keeps repeated calls from compounding the buffs.
  hero->Stat.CalcStat();
  float atk = 0, spd = 0, critChance = 0, critDmg = 0;
  for (const BuffData& buff : Buffs) {
    if (!buff.Data) continue;
    // Other hit types count as 0.
    const float sign = buff.Data->Type == HitType::Buff ? 1.0f : buff.Data->Type == HitType::Debuff ? -1.0f : 0.0f;
    const float v = sign * buff.Data->ValuePercent;
    switch (buff.Data->StatType) {
      case StatType::Atk: atk += v; break;
      case StatType::Spd: spd += v; break;
      case StatType::CritChance: critChance += v; break;
      case StatType::CritDmg: critDmg += v; break;
      default: break;
    }
  }
  if (Buffs.empty()) return;
  // Percentages are summed before scaling: attack 100 with a buff of 30 and a debuff of 10 becomes
  // 120.
  hero->Stat.Atk = hero->Stat.Atk * (1.0 + atk / 100.0);
  hero->Stat.Spd = hero->Stat.Spd * (1.0f + spd / 100.0f);
  hero->Stat.CritChance += critChance;
  hero->Stat.CritDmg += critDmg;
  if (StageManager* stage = StageManager::Ins())
    if (hero->Data)
      if (Slot* slot = stage->FindSlot(hero->Data->SlotNo)) slot->SetAtk(hero->Stat.Atk);
}
