/*
 * Computes costs, rewards and combat values from the balance constants by way of the geometric
 * series in CalcValue. Formulas that depend on the player take a PlayerStat; their shorter
 * overloads get one from LivePlayerStat, which asks the installed source on each call and falls
 * back to default values. The source is shared state, so it must be installed before the shorter
 * overloads can give the player's own figures.
 */
#include "data/constants/ConstantData.h"

#include <cmath>

#include "data/records/Counter.h"
#include "data/stat/PlayerStat.h"
#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"

namespace {
// A function-local static is built on first use, so the source can be set during static
// initialisation of another file.
ConstantData::PlayerStatSource& Source() {
  static ConstantData::PlayerStatSource source;
  return source;
}

// Gold for minutes at a stage: the first term's series × kills per minute × minutes, plus the
// red normal-enemy gold increase.
double GoldForMinutes(double firstTerm, double min, int32_t stageNo, const PlayerStat& stat) {
  // With a first term of 15, stage 1 and one minute, this gives 15 × 20 = 300, and an increase of
  // 50 percent makes it 450. CalcValue rounds before the minutes are applied, so the result can
  // have a fraction.
  const double v = ConstantData::CalcValue(firstTerm, ConstantData::EnemyGoldGR, stageNo);
  const double y = v * ConstantData::KillEnemiesCount1Min * min;
  return y + y * static_cast<double>(stat.NormalEnemyGoldInc.Get(Attr::Red) / 100.0f);
}
}  // namespace

double ConstantData::CalcValue(double beginValue, float growthRate, int32_t lv) {
  if (growthRate == 1.0f) return beginValue * lv;
  // For a first value of 300, rate 2 and level 3: (8 − 1) × 300 / 1 = 2100, the same as 300 + 600
  // + 1200.
  const double p = std::pow(static_cast<double>(growthRate), static_cast<double>(lv));
  const double numerator = (p - 1) * beginValue;
  const double divisor = static_cast<double>(growthRate - 1.0f);
  return std::nearbyint(numerator / divisor);
}

double ConstantData::GetHeroAtkEnchant(double basicAtk, int32_t enchantLv) {
  // One is added to the level so that enchant level 0 gives basicAtk itself, not 0.
  return CalcValue(basicAtk, HeroAtkGR, AddCounter(enchantLv, 1));
}

double ConstantData::GetHeroAtk(double basicAtk, int32_t lv, int32_t enchantLv) {
  // The rounded enchant attack is the first term of a second series. A basicAtk of 100 at enchant
  // level 1 gives 208, and level 2 then gives 432.64, rounded to 433.
  return CalcValue(GetHeroAtkEnchant(basicAtk, enchantLv), HeroAtkGR, lv);
}

double ConstantData::GetEnemyHp(double basicHp, int32_t stageNo, bool) {
  return CalcValue(basicHp, EnemyHpGR, stageNo);
}

double ConstantData::GetEnemyGold(double basicGold, int32_t stageNo, bool) {
  const double g = CalcValue(basicGold, EnemyGoldGR, stageNo);
  return g + g * static_cast<double>(BuffGainGoldRate);
}

double ConstantData::GetAscensionMagicite(int32_t stageNo) {
  // The shift makes stage 30 the first term, worth 200; stage 31 gives 200 + 220 = 420.
  return CalcValue(AscensionBasicReward, AscensionRewardFactor, AddCounter(stageNo, 1 - PossibleAscensionStage));
}

double ConstantData::GetHeroUpgradeCost(int32_t currentGrade) {
  return CalcValue(static_cast<double>(HeroUpgradeStartCost), HeroUpgradeFactor, currentGrade);
}

double ConstantData::GetHeroEnchantCost(int32_t currentEnchantLv) {
  return CalcValue(StartEnchantCost, EnchantGR, AddCounter(currentEnchantLv, 1));
}

double ConstantData::GetLvUpCost(int32_t lv, const PlayerStat& stat) {
  const double v = CalcValue(StartLvUpGold, LvUpGoldGR, lv);
  return v + v * static_cast<double>(stat.LvUpGold / 100.0f);
}

double ConstantData::GetGoldFromTime(float min, int32_t stageNo, const PlayerStat& stat) {
  return GoldForMinutes(TimeGold, static_cast<double>(min), stageNo, stat);
}

double ConstantData::GetGoldFromOfflineTime(double min, int32_t stageNo, const PlayerStat& stat) {
  return GoldForMinutes(OfflineTimeGold, min, stageNo, stat);
}

double ConstantData::GetAscensionGold(const PlayerStat& stat) {
  // Start stage 1 has no terms and gives 0; stage 2 gives 1000 and stage 3 gives 2100.
  return CalcValue(static_cast<double>(IncStageStartGold), IncStageStartGoldFactor, stat.StartStage - 1);
}

double ConstantData::GetLvUpCost(int32_t lv) { return GetLvUpCost(lv, LivePlayerStat()); }
double ConstantData::GetGoldFromTime(float min, int32_t stageNo) {
  return GetGoldFromTime(min, stageNo, LivePlayerStat());
}
double ConstantData::GetGoldFromOfflineTime(double min, int32_t stageNo) {
  return GetGoldFromOfflineTime(min, stageNo, LivePlayerStat());
}
double ConstantData::GetAscensionGold() { return GetAscensionGold(LivePlayerStat()); }

void ConstantData::SetPlayerStatSource(PlayerStatSource source) {
  // The static initialiser runs once, so repeated installs do not pile up reset callbacks.
  static const bool resetRegistered = [] {
    engine::StaticReset::Add([] { Source() = nullptr; });
    return true;
  }();
  (void)resetRegistered;
  Source() = std::move(source);
}

const PlayerStat& ConstantData::LivePlayerStat() {
  // No source and a source that answers null both end in the defaults below.
  if (Source())
    if (const PlayerStat* stat = Source()()) return *stat;
  engine::Debug::LogError("PlayerStat이 없어 기본값으로 계산합니다.");
  // Built once and kept, so the returned reference stays valid after the call.
  static const PlayerStat defaults = [] {
    PlayerStat s;
    s.InitValues();
    return s;
  }();
  return defaults;
}
