/*
 * Checks cost, reward and growth formulas against worked numbers, comparing exactly unless a case
 * sets a tolerance, so that a change in rounding or precision shows up. The ConstantDataTest cases
 * pass in a PlayerStat sheet built by InitSheet or fill chart rows by hand, and need no engine.
 * The LiveStatTest cases leave the sheet out of the call, so the formulas fetch it through the
 * function given to SetPlayerStatSource. The log capture then shows whether they had to fall back
 * to the start values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "data/DataTestSupport.h"
#include "data/constants/ConstantData.h"
#include "data/stat/PlayerStat.h"
#include "data/tables/AttendanceChart.h"
#include "data/tables/DungeonChart.h"
#include "data/tables/QuestChart.h"
#include "data/tables/RelicChart.h"
#include "data/tables/SEChart.h"

namespace {
// Returns a fresh copy on each call, so a test can change its sheet without affecting another one.
PlayerStat InitSheet() {
  PlayerStat s;
  s.InitValues();
  return s;
}

// The formula is held as a callable, so lambdas with different captures fit in one array and each
// runs inside the loop, under the trace that names its case.
struct FormulaCase {
  const char* name;
  std::function<double()> value;
  double expected;
};

TEST(ConstantDataTest, WorkedExamplesOfTheGrowthFormulas) {
  const PlayerStat stat = InitSheet();
  // Each call changes a sheet of its own, because the shared one is const. Start stage 5 pays for
  // the four stages before it: 1000 + 1100 + 1210 + 1331 = 4641, and start stage 1 pays nothing.
  auto startStage = [](int stage) {
    PlayerStat s = InitSheet();
    s.StartStage = stage;
    return ConstantData::GetAscensionGold(s);
  };
  using C = ConstantData;
  // The CalcValue results are geometric sums rounded to whole numbers, with ties going to even:
  // 2.5 gives 2 and 3.5 gives 4. Upgrade costs show the sum with rate 2: 300 + 600 + 1200 = 2100
  // at level 3. Where the rate is 1 the closed form would divide by zero, so the sum must become
  // base times level, 7 * 3 = 21. Magicite starts at 30 with 200, and 31 adds 220 to reach 420.
  const FormulaCase cases[] = {
      {"CalcValue 2.5 rate 2 lv 1", [] { return C::CalcValue(2.5, 2, 1); }, 2},
      {"CalcValue 3.5 rate 2 lv 1", [] { return C::CalcValue(3.5, 2, 1); }, 4},
      {"CalcValue -2.5 rate 2 lv 1", [] { return C::CalcValue(-2.5, 2, 1); }, -2},
      {"CalcValue lv 0", [] { return C::CalcValue(123, 1.5f, 0); }, 0},
      {"level-up cost 0", [&] { return C::GetLvUpCost(0, stat); }, 0},
      {"level-up cost 1", [&] { return C::GetLvUpCost(1, stat); }, 15},
      {"level-up cost 2", [&] { return C::GetLvUpCost(2, stat); }, 31},
      {"level-up cost 3", [&] { return C::GetLvUpCost(3, stat); }, 49},
      {"level-up cost 10", [&] { return C::GetLvUpCost(10, stat); }, 228},
      {"level-up cost 50", [&] { return C::GetLvUpCost(50, stat); }, 12226},
      {"level-up cost 100", [&] { return C::GetLvUpCost(100, stat); }, 921343},
      {"enchant cost 0", [] { return C::GetHeroEnchantCost(0); }, 10},
      {"enchant cost 1", [] { return C::GetHeroEnchantCost(1); }, 22},
      {"enchant cost 9", [] { return C::GetHeroEnchantCost(9); }, 235},
      {"upgrade cost 1", [] { return C::GetHeroUpgradeCost(1); }, 300},
      {"upgrade cost 2", [] { return C::GetHeroUpgradeCost(2); }, 900},
      {"upgrade cost 3", [] { return C::GetHeroUpgradeCost(3); }, 2100},
      {"upgrade cost 4", [] { return C::GetHeroUpgradeCost(4); }, 4500},
      {"upgrade cost 5", [] { return C::GetHeroUpgradeCost(5); }, 9300},
      {"ascension magicite 30", [] { return C::GetAscensionMagicite(30); }, 200},
      {"ascension magicite 31", [] { return C::GetAscensionMagicite(31); }, 420},
      {"ascension magicite 40", [] { return C::GetAscensionMagicite(40); }, 3706},
      {"ascension magicite 100", [] { return C::GetAscensionMagicite(100); }, 1735446},
      {"ascension magicite 29", [] { return C::GetAscensionMagicite(29); }, 0},
      {"ascension gold start 1", [&] { return startStage(1); }, 0},
      {"ascension gold start 2", [&] { return startStage(2); }, 1000},
      {"ascension gold start 5", [&] { return startStage(5); }, 4641},
      {"ascension gold start 11", [&] { return startStage(11); }, 15937},
      {"hero attack lv 1", [] { return C::GetHeroAtk(100, 1, 0); }, 100},
      {"hero attack lv 10", [] { return C::GetHeroAtk(100, 10, 0); }, 1449},
      {"enemy hp stage 1", [] { return C::GetEnemyHp(10, 1, false); }, 10},
      {"enemy hp stage 10", [] { return C::GetEnemyHp(10, 10, true); }, 235},
      {"enemy gold stage 1", [] { return C::GetEnemyGold(1, 1, false); }, 3},
      {"enemy gold stage 10", [] { return C::GetEnemyGold(1, 10, true); }, 36},
      {"gold for 1 minute at stage 1", [&] { return C::GetGoldFromTime(1, 1, stat); }, 300},
      {"gold for 5 minutes at stage 10", [&] { return C::GetGoldFromTime(5, 10, stat); }, 18000},
      {"offline gold 60 minutes stage 1", [&] { return C::GetGoldFromOfflineTime(60, 1, stat); }, 6000},
      {"offline gold 60 minutes stage 100", [&] { return C::GetGoldFromOfflineTime(60, 100, stat); }, 7425600},
      {"rate exactly 1 gives the limit", [] { return C::CalcValue(7, 1, 3); }, 21},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.value(), c.expected);
  }
}

TEST(ConstantDataTest, SinglePrecisionRatesArePartOfTheResults) {
  // With the exact decimal 1.09 the level-100 cost would be 921340.
  EXPECT_EQ(ConstantData::GetLvUpCost(100, InitSheet()), 921343);
  // The undiscounted cost is 31. A discount of 0.1f widened to double is 0.100000001490116, so 31
  // * (1 - 0.100000001490116) gives 27.8999999538064 instead of 27.9. The text comparison pins
  // this to 15 digits and also shows that the discounted cost is not rounded again.
  PlayerStat s = InitSheet();
  s.LvUpGold = -10;
  const double cost = ConstantData::GetLvUpCost(2, s);
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", cost);
  EXPECT_STREQ(text, "27.8999999538064");
  EXPECT_NE(cost, 27.9);
}

// The increase is a percentage on top of the plain amount: 300 * 1.5 = 450 for one minute, and
// 6000 * 1.5 = 9000 for an hour offline.
TEST(ConstantDataTest, GoldForTimeFollowsTheRedNormalEnemyGoldIncrease) {
  PlayerStat s = InitSheet();
  s.NormalEnemyGoldInc.Set(Attr::Red, 50);
  s.NormalEnemyGoldInc.Set(Attr::Blue, 1000);  // only the red entry is read
  EXPECT_EQ(ConstantData::GetGoldFromTime(1, 1, s), 450);
  EXPECT_EQ(ConstantData::GetGoldFromOfflineTime(60, 1, s), 9000);
}

// The value grows in one of two ways, chosen by target and stat. The linear way takes 10 + 2 * (3
// - 1) = 14 and multiplies it by the rate to the power of level - 1, so rate 2 gives 14 * 4 = 56;
// a zero or negative rate leaves 14. The geometric way adds up 10 + 20 + 40 = 70 and does not use
// the increment of 2.
TEST(ConstantDataTest, StatusEffectValueByLevel) {
  auto effect = [](SETargetType target, const char* stat, const char* base, double incValue, float rate) {
    SEChart se;
    se.TargetType = target;
    se.EffectType = SEEffectType::StatChange;
    se.EParam2 = stat;
    se.EParam5 = base;
    se.LvUpIncValue = incValue;
    se.LvUpIncRate = rate;
    return se;
  };
  struct Case {
    const char* name;
    SEChart se;
    int lv;
    double expected;
    // Zero demands an exact match. The 1.1f case needs some slack because 1.1 has no exact single
    // precision form.
    double tolerance = 0;
  };
  const Case cases[] = {
      {"level 0", effect(SETargetType::Player, "LvUpGold", "10", 2, 2), 0, 0},
      {"linear without rate", effect(SETargetType::Player, "LvUpGold", "10", 2, 0), 3, 14},
      {"linear with rate 2", effect(SETargetType::Player, "LvUpGold", "10", 2, 2), 3, 56},
      {"linear with a negative rate", effect(SETargetType::Hero, "Spd", "10", 2, -1), 3, 14},
      {"linear with rate 1.1", effect(SETargetType::Hero, "Spd", "10", 2, 1.1f), 3, 16.94, 1e-5},
      {"hero attack is geometric", effect(SETargetType::Hero, "Atk", "10", 2, 2), 3, 70},
      {"enemy gold is geometric and rounded", effect(SETargetType::Enemy, "Gold", "5", 0, 1.5f), 2, 12},
      {"enemy hp is linear", effect(SETargetType::Enemy, "Hp", "5", 0, 1.5f), 2, 7.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.se.GetValue(c.lv), c.expected, c.tolerance);
  }
}

TEST(ConstantDataTest, RelicAttendanceQuestAndDungeonAmounts) {
  RelicChart relic;
  relic.LvUpCost = 100;
  relic.LvUpCostIncValue = 10;
  relic.LvUpCostIncRate = 2;
  EXPECT_EQ(relic.GetLvUpCost(1), 200);
  EXPECT_EQ(relic.GetLvUpCost(3), 600);
  // With rate 1 the cost grows by the increment alone, counted from level 1: 100 + 2 * 10 = 120 at
  // level 3.
  relic.LvUpCostIncRate = 1;
  EXPECT_EQ(relic.GetLvUpCost(1), 100);
  EXPECT_EQ(relic.GetLvUpCost(3), 120);

  // Each level after the first adds a tenth of the base amount, up to level 31: 100 * (1 + 30 *
  // 0.1) = 400, and level 50 gives no more.
  AttendanceChart day;
  day.Amount = 100;
  EXPECT_EQ(day.GetAmount(1), 100);
  EXPECT_EQ(day.GetAmount(2), 110);
  EXPECT_EQ(day.GetAmount(31), 400);
  EXPECT_EQ(day.GetAmount(50), 400);
  // The factor is single precision: 0.1f makes 16.5 a hair more, so day 15 at level 2 is 17.
  day.Amount = 15;
  EXPECT_EQ(day.GetAmount(2), 17);
  EXPECT_EQ(day.GetAmount(6), 22);  // 22.5 exactly: to even

  // The argument is a percentage change of the duration, so -25 takes a quarter off 60 minutes.
  QuestChart quest;
  quest.Time = 60;
  EXPECT_EQ(quest.GetDurationMin(-25), 45);
  EXPECT_EQ(quest.GetDurationMin(0), 60);
  EXPECT_EQ(quest.GetDurationMin(10.9f), 66);  // 6.54 extra minutes, cut toward zero

  // These rewards fit an extra sixtieth of the base per unit: 12 adds 100 * 12 / 60 = 20, and 30
  // adds 50.
  EXPECT_EQ(DungeonChart::GetWinReward(100, 12), 120);
  EXPECT_EQ(DungeonChart::GetWinReward(100, 0), 100);
  EXPECT_EQ(DungeonChart::GetWinReward(100, 30), 150);
}

// Uses DataTest because its tests count logged errors, and that fixture empties the capture before
// each test.
class LiveStatTest : public DataTest {};

TEST_F(LiveStatTest, LiveFormulasReadTheInstalledSheet) {
  PlayerStat live = InitSheet();
  live.LvUpGold = -10;
  live.StartStage = 5;
  // The source hands out a pointer to the local sheet, not a copy, so the red increase set further
  // down must reach the later calls: 300 and 6000 both double.
  ConstantData::SetPlayerStatSource([&] { return &live; });
  EXPECT_EQ(ConstantData::GetLvUpCost(2), ConstantData::GetLvUpCost(2, live));
  EXPECT_EQ(ConstantData::GetAscensionGold(), 4641);
  live.NormalEnemyGoldInc.Set(Attr::Red, 100);
  EXPECT_EQ(ConstantData::GetGoldFromTime(1, 1), 600);
  EXPECT_EQ(ConstantData::GetGoldFromOfflineTime(60.0, 1), 12000);
  EXPECT_EQ(Errors(), 0);
}

// Having no source set and having a source that returns null must end the same way: start values
// are used and one error is logged per call, two in total.
TEST_F(LiveStatTest, WithoutALiveSheetTheFormulasLogAndUseTheStartValues) {
  EXPECT_EQ(ConstantData::GetLvUpCost(2), 31);
  ConstantData::SetPlayerStatSource([] { return static_cast<const PlayerStat*>(nullptr); });
  EXPECT_EQ(ConstantData::GetAscensionGold(), 0);
  EXPECT_EQ(Errors(), 2);
  EXPECT_TRUE(Logged("PlayerStat이 없어 기본값으로 계산합니다.")) << CapturedText();
}
}  // namespace
