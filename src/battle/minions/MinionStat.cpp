/*
 * Computes the stats of a minion at its summon from its row, its caster and the player's
 * modifiers.
 */
#include "battle/minions/MinionStat.h"

#include "battle/HeroBase.h"
#include "data/constants/ConstantData.h"
#include "data/stat/PlayerStat.h"
#include "data/tables/MinionChart.h"

MinionStat::MinionStat(const MinionChart& chart, const HeroBase* caster) {
  const PlayerStat& player = ConstantData::LivePlayerStat();
  Attr = chart.Attr;
  const double a = (caster ? caster->Stat.Atk : 0.0) * static_cast<double>(chart.AtkP / 100.0f);
  // Modifiers are in percent. A caster's attack of 200 with AtkP 50 gives a = 100; an increase of
  // 30 and a decrease of 10 give atkMod 0.2, so Atk is 120.
  const float atkMod = (player.MinionAtkInc.Get(Attr) - player.MinionAtkDec.Get(Attr)) / 100.0f;
  Atk = a + a * static_cast<double>(atkMod);
  const float spdMod = (player.MinionSpdInc.Get(Attr) - player.MinionSpdDec.Get(Attr)) / 100.0f;
  Spd = chart.Spd + chart.Spd * spdMod;
  PenCount = chart.PenCount;
}
