#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class EquipmentSaveData;

// A gacha row of the shop: 15 draws for 500 soul stones or 35 for 1000, the gacha's level and
// experience, and a button to the gacha's information page. The weapon and accessory rows differ
// only in their title, their level and experience fields and their draw.
class EquipmentGachaBar : public engine::Behaviour {
 public:
  static constexpr double kPrice15 = 500;
  static constexpr double kPrice35 = 1000;
  static constexpr int kTopLv = 8;

  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Button> InfoBtn;
  engine::Ref<engine::Button> Gacha15Btn;
  engine::Ref<engine::Text> Gacha15BtnText;
  engine::Ref<engine::Button> Gacha35Btn;
  engine::Ref<engine::Text> Gacha35BtnText;
  engine::Ref<engine::Text> LvText;
  engine::Ref<engine::Text> ExpText;
  engine::Ref<engine::Image> ExpFill;

  void Setup();
  void SetLvAndExp();

 protected:
  virtual const char* TitleKey() const = 0;
  virtual int Lv(const EquipmentSaveData& equipment) const = 0;
  virtual int Exp(const EquipmentSaveData& equipment) const = 0;
  virtual std::vector<std::string> Draw(EquipmentSaveData& equipment, int count) const = 0;
  virtual void MarkSetUp() = 0;

 private:
  // Pays the price first and draws only once it is paid: the balance is read at the tap.
  void OnGacha(double price, int count);
};

class WeaponGachaBar : public EquipmentGachaBar {
 public:
  // The row last set up.
  static inline engine::Ref<WeaponGachaBar> _Bar;

 protected:
  const char* TitleKey() const override { return "Summon_Weapon"; }
  int Lv(const EquipmentSaveData& equipment) const override;
  int Exp(const EquipmentSaveData& equipment) const override;
  std::vector<std::string> Draw(EquipmentSaveData& equipment, int count) const override;
  void MarkSetUp() override { _Bar = this; }
};

class AccGachaBar : public EquipmentGachaBar {
 public:
  static inline engine::Ref<AccGachaBar> _Bar;

 protected:
  const char* TitleKey() const override { return "Summon_Acc"; }
  int Lv(const EquipmentSaveData& equipment) const override;
  int Exp(const EquipmentSaveData& equipment) const override;
  std::vector<std::string> Draw(EquipmentSaveData& equipment, int count) const override;
  void MarkSetUp() override { _Bar = this; }
};
