/*
 * Computes an enemy's stats as a base value plus a share of it taken from the player's live
 * modifiers. SetStat fills everything for a new life, while InitStat recomputes only speed and
 * defence. Both rely on the stored row, class and attribute.
 */
#include "battle/EnemyStat.h"

#include "data/constants/ConstantData.h"
#include "data/stat/PlayerStat.h"

namespace {
// (Inc - Dec) / 100 in single precision, for the enemy's attribute.
float Modifier(const AttrMap& inc, const AttrMap& dec, Attr attr) { return (inc.Get(attr) - dec.Get(attr)) / 100.0f; }
}  // namespace

void EnemyStat::SetStat(const EnemyChart& row, int32_t stageNo, bool boss) {
  const PlayerStat& stat = ConstantData::LivePlayerStat();
  data = &row;
  // Class and attribute are stored first because SpdModifier and DefModifier read them from the
  // members.
  isBoss = boss;
  Attr = row.Attr;
  const double h = ConstantData::GetEnemyHp(row.Hp, stageNo, boss);
  const float mHp = boss ? Modifier(stat.BossEnemyHpInc, stat.BossEnemyHpDec, Attr)
                         : Modifier(stat.NormalEnemyHpInc, stat.NormalEnemyHpDec, Attr);
  // An increase of 20 and a decrease of 50 give -0.3, so 200 hit points become 140.
  MaxHp = h + h * static_cast<double>(mHp);
  const double g = ConstantData::GetEnemyGold(row.Gold, stageNo, boss);
  const float mGold = boss ? Modifier(stat.BossEnemyGoldInc, stat.BossEnemyGoldDec, Attr)
                           : Modifier(stat.NormalEnemyGoldInc, stat.NormalEnemyGoldDec, Attr);
  Gold = g + g * static_cast<double>(mGold);
  AddGold = 0;
  Spd = row.Spd + row.Spd * SpdModifier();
  AddSpd = 0;
  Def = row.Def + row.Def * DefModifier();
  AddDef = 0;
  CurHp = MaxHp;
}

const EnemyChart& EnemyStat::Row() const {
  // An enemy without a row has the stats of an empty one.
  static const EnemyChart kNoRow;
  return data ? *data : kNoRow;
}

// Reads the live modifiers again, so changes since SetStat take effect. AddSpd and AddDef keep
// their values.
void EnemyStat::InitStat() {
  const EnemyChart& row = Row();
  Spd = row.Spd + row.Spd * SpdModifier();
  Def = row.Def + row.Def * DefModifier();
  Immunes.clear();
}

float EnemyStat::SpdModifier() const {
  const PlayerStat& stat = ConstantData::LivePlayerStat();
  return isBoss ? Modifier(stat.BossEnemySpdInc, stat.BossEnemySpdDec, Attr)
                : Modifier(stat.NormalEnemySpdInc, stat.NormalEnemySpdDec, Attr);
}

float EnemyStat::DefModifier() const {
  const PlayerStat& stat = ConstantData::LivePlayerStat();
  return isBoss ? Modifier(stat.BossEnemyDefInc, stat.BossEnemyDefDec, Attr)
                : Modifier(stat.NormalEnemyDefInc, stat.NormalEnemyDefDec, Attr);
}
