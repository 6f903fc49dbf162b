#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/records/Counter.h"
#include "data/tables/TableEnums.h"

// One piece of equipment of the equipment table: copies held, opened, equipped, enchant level.
class EquipmentData {
 public:
  std::string Id;
  int32_t EnchantLv = 1;
  int32_t Count = 0;
  bool isOpen = false;
  EquipmentType Type = EquipmentType::None;
  bool isEquip = false;

  void Init(const std::string& id, EquipmentType type);
  void EnchantLvUp() { EnchantLv = AddCounter(EnchantLv, 1); }
  void AddCount(int32_t count) { Count = AddCounter(Count, count); }
  void Open() { isOpen = true; }
  void Equip() { isEquip = true; }
  void UnEquip() { isEquip = false; }

  nlohmann::json ToJson() const;
  void ReadJson(const nlohmann::json& j);
};

// The saved equipment state under "EquipmentData": every item, the two gachas' levels and
// experience, and the enchant stones. Every operation stores the record before it returns.
class EquipmentSaveData {
 public:
  static constexpr const char* kSaveKey = "EquipmentData";

  std::vector<std::unique_ptr<EquipmentData>> Datas;
  int32_t WeaponLv = 0;
  int32_t WeaponExp = 0;
  int32_t AccLv = 0;
  int32_t AccExp = 0;
  double EnchantStone = 0;

  void Init();
  void Load();
  // Refused (logged) for a record that was never loaded.
  void Save();
  void CheckAddData();
  void Get(const std::string& id, int32_t count);
  void Equip(EquipmentData* item);
  void EnchantLvUp(EquipmentData* item);
  void Fusion(EquipmentData* item);
  void WeaponExpUp(int32_t count);
  void AccExpUp(int32_t count);
  std::vector<std::string> GachaWeapon(int32_t count);
  std::vector<std::string> GachaAcc(int32_t count);
  // Refuses a non-finite amount (logged).
  void GetEnchantStone(double amount);

  EquipmentData* Find(const std::string& id) const;

  nlohmann::json ToJson() const;
  void ReadJson(const nlohmann::json& j);

 private:
  std::vector<std::string> Gacha(int32_t count, EquipmentType type, int32_t gachaLv);
  bool loaded_ = false;
};
