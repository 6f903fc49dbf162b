#pragma once
#include <vector>

#include "battle/skills/BuffData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class HeroBase;

// A deployed hero's timed buffs from hit results. This one starts none; its stat recompute is
// the hero's own.
class BuffController : public engine::Behaviour {
 public:
  engine::Ref<HeroBase> me;
  std::vector<BuffData> Buffs;

  void Init(HeroBase* hero);
  void TakeBuff(BuffData data);
  // Recomputes the hero's stats with every active buff.
  void CalcStat();
};
