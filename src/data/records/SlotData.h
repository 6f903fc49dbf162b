#pragma once
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/tables/TableEnums.h"

// How far each of the nine attack upgrades of a slot has been taken.
class AttackData {
 public:
  int32_t Front = 0;
  int32_t Diagonal = 0;
  int32_t Piercing = 0;
  int32_t Multi = 0;
  int32_t Boom = 0;
  int32_t Bounce = 0;
  int32_t AtkUp = 0;
  int32_t Size = 0;
  int32_t Push = 0;

  nlohmann::json ToJson() const;
  void ReadJson(const nlohmann::json& j);
  bool operator==(const AttackData&) const = default;
};

// The saved state of one wall slot: level, power-ups taken and pending, attack upgrades.
// Nothing here stores the record; callers store PlayerData afterwards.
class SlotData {
 public:
  int32_t No = 0;
  int32_t Lv = 0;
  int32_t Power = 0;
  AttackData AtkData;
  std::vector<int32_t> PowerUpStackDatas;
  std::vector<int32_t> PowerUpListLvs;
  std::vector<AtkUpgradeType> PowerUpLists;

  void Init(int32_t number);
  // Pays ConstantData::GetLvUpCost(Lv) in gold through the stage hub; false when short.
  bool LevelUp();
  void IncUpgradeStack(int32_t level);
  void SetLotteriedUpgradeBars(int32_t number, std::vector<AtkUpgradeType> choices);
  void PowerUp(int32_t number, AtkUpgradeType type);

  nlohmann::json ToJson() const;
  void ReadJson(const nlohmann::json& j);
};
