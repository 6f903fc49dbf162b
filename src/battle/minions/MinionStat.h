#pragma once
#include <cstdint>

#include "data/tables/TableEnums.h"

class HeroBase;
class MinionChart;

// A minion's stats, read once at its summon: a share of the caster's attack and the row's attack
// speed, each changed by the player-wide minion modifiers of its attribute.
class MinionStat {
 public:
  double Atk = 0;  // attack value of its hit results
  float Spd = 0;   // volleys per second
  int32_t PenCount = 0;
  float CritChance = 0;
  float CritDmg = 100;
  ::Attr Attr = ::Attr::None;

  MinionStat() = default;
  MinionStat(const MinionChart& chart, const HeroBase* caster);
};
