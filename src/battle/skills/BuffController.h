#pragma once
#include <vector>

#include "battle/skills/BuffData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

class HeroBase;

// A deployed hero's timed buffs and debuffs from hit results: each runs its own timer, and the
// hero's stats are recomputed with every active one when one starts or ends.
class BuffController : public engine::Behaviour {
 public:
  engine::Ref<HeroBase> me;
  std::vector<BuffData> Buffs;

  void Init(HeroBase* hero);
  // Starts one buff; buffs of the same row stack, each with its own timer.
  void TakeBuff(BuffData data);
  // The hero's sheet, then attack and speed scaled and the critical values raised by the sums
  // of the active buffs (debuffs subtract).
  void CalcStat();

 private:
  engine::Routine BuffSequence(BuffData data, int serial);
  int nextSerial = 0;
  std::vector<int> serials;  // one per entry of Buffs, to find its own entry at its end
};
