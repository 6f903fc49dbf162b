#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

class PlayerStat;

// The balance constants that are not in the tables, and the growth formulas built on them.
// Every formula is a geometric series in closed form, computed in double with the rates as
// single-precision values widened to double, and rounded half to even (CalcValue).
class ConstantData {
 public:
  static constexpr std::array<std::string_view, 5> StartHeroes{"10001", "10002", "10003", "10004", "10005"};
  static constexpr double StartLvUpGold = 15;
  static constexpr float LvUpGoldGR = 1.09f;
  static constexpr double StartEnchantCost = 10;
  static constexpr float EnchantGR = 1.18f;
  static constexpr float HeroAtkGR = 1.08f;
  static constexpr float EnemyHpGR = 1.18f;
  static constexpr float EnemyGoldGR = 1.04f;
  static constexpr int32_t PossibleAscensionStage = 30;
  static constexpr double AscensionBasicReward = 200;
  static constexpr float AscensionRewardFactor = 1.1f;
  // Entry n - 1: cleared quests with which quest level n rises to n + 1.
  static constexpr std::array<int32_t, 7> QuestLvPerClearCount{5, 20, 40, 60, 80, 100, 150};
  static constexpr double TimeGold = 15;
  static constexpr int32_t KillEnemiesCount1Min = 20;
  static constexpr double OfflineTimeGold = 5;
  static constexpr int32_t OpenQuestAscensionCount = 0;
  // Indexed by a slot's Power: the slot power-up table key of its next power-up.
  static constexpr std::array<int32_t, 8> SlotPowerUpPossibleLv{5, 25, 50, 100, 250, 500, 750, 1000};
  static constexpr float BuffGameSpeedRate = 2.5f;
  static constexpr float BuffGainGoldRate = 2;
  static constexpr float FrontDmgDecP = 25;
  static constexpr float DiagonalDmgDecP = 25;
  static constexpr float BounceDmgDecP = 35;
  static constexpr float PiercingDmgDecP = 20;                 // percent of attack lost per pierced target
  static constexpr float SizeIncP = 250;                       // percent size step per size upgrade
  static constexpr float NormalEnemyDropSoulStoneRate = 0.1f;  // percent
  static constexpr double NormalEnemyDropSoulStoneMaxCount = 2;
  static constexpr float BossEnemyDropSoulStoneRate = 7.5f;  // percent
  static constexpr double BossEnemyDropSoulStoneMaxCount = 4;
  static constexpr int32_t QuestResetPossibleSec = 180;
  static constexpr double PowerUpRefreshCost = 5;
  static constexpr int32_t SuppliesAppearPossibleStage = 7;
  static constexpr float HeroUpgradeStartCost = 300;
  static constexpr float HeroUpgradeFactor = 2;
  static constexpr float IncStageStartGold = 1000;
  static constexpr float IncStageStartGoldFactor = 1.1f;
  static constexpr int32_t CheckClaimPossibleSec = 79200;  // 22 hours
  static constexpr std::array<int32_t, 5> EquipmentGachaLvProbs{5, 10, 15, 30, 40};
  static constexpr int32_t DungeonEnterTicketAddTime = 180;  // minutes per ticket
  static constexpr int32_t DungeonEnterMaxTicketCount = 5;
  static constexpr int32_t DungeonOpenStage = 200;

  // beginValue × (rate^lv − 1) / (rate − 1), rounded half to even; 0 for lv 0. A rate of
  // exactly 1 gives the limit beginValue × lv instead of dividing by zero.
  static double CalcValue(double beginValue, float growthRate, int32_t lv);

  static double GetHeroAtkEnchant(double basicAtk, int32_t enchantLv);
  static double GetHeroAtk(double basicAtk, int32_t lv, int32_t enchantLv);
  static double GetEnemyHp(double basicHp, int32_t stageNo, bool isBoss);
  // Three times the series: the gold-gain rate is always added.
  static double GetEnemyGold(double basicGold, int32_t stageNo, bool isBoss);
  static double GetAscensionMagicite(int32_t stageNo);
  static double GetHeroUpgradeCost(int32_t currentGrade);
  static double GetHeroEnchantCost(int32_t currentEnchantLv);

  // The four formulas that read the player stat sheet, with the sheet given.
  static double GetLvUpCost(int32_t lv, const PlayerStat& stat);
  static double GetGoldFromTime(float min, int32_t stageNo, const PlayerStat& stat);
  static double GetGoldFromOfflineTime(double min, int32_t stageNo, const PlayerStat& stat);
  static double GetAscensionGold(const PlayerStat& stat);

  // The same reading the live sheet through the installed source.
  static double GetLvUpCost(int32_t lv);
  static double GetGoldFromTime(float min, int32_t stageNo);
  static double GetGoldFromOfflineTime(double min, int32_t stageNo);
  static double GetAscensionGold();

  // Answers the live stat sheet, or null when none is live. The main scene's stage manager
  // installs one that reaches its sheet through its own singleton accessor, so no pointer to a
  // scene object is kept here. Cleared when a new engine starts.
  using PlayerStatSource = std::function<const PlayerStat*()>;
  static void SetPlayerStatSource(PlayerStatSource source);
  // The live sheet; without one an error is logged and a sheet in its Init state is used.
  static const PlayerStat& LivePlayerStat();
};
