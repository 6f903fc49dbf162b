#pragma once
#include "engine/core/Object.h"
#include "screens/dialog/DialogController.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class EquipmentChart;
class EquipmentData;
class EquipmentIcon;

// One piece of equipment: its equip and collection effects now and at the next enchant level,
// and equip, fusion and enchant. A button shows only while its action can be done; the enchant
// button's action checks the enchant stones again when it pays. Time runs while it is open.
class DialogEquipmentInfo : public DialogController {
 public:
  engine::Ref<engine::Text> NameText;
  engine::Ref<::EquipmentIcon> EquipmentIcon;
  engine::Ref<engine::Text> EeLabelText;
  engine::Ref<engine::Text> EeDesc1;
  engine::Ref<engine::Text> EeDesc2;
  engine::Ref<engine::Text> CeLabelText;
  engine::Ref<engine::Text> CeDesc1;
  engine::Ref<engine::Text> CeDesc2;
  engine::Ref<engine::Text> FusionDescText;
  engine::Ref<engine::Button> EnchantBtn;
  engine::Ref<engine::Text> EnchantBtnText;
  engine::Ref<engine::Image> EnchantCostIconImg;
  engine::Ref<engine::Text> EnchantCostText;
  engine::Ref<engine::Button> FusionBtn;
  engine::Ref<engine::Text> FusionBtnText;
  engine::Ref<engine::Button> EquipBtn;
  engine::Ref<engine::Text> EquipBtnText;
  engine::Ref<engine::Text> EnchantStoneText;

  // A record of the live equipment record.
  EquipmentData* data = nullptr;
  const EquipmentChart* chart = nullptr;

  void OpenDialog(EquipmentData* record);
  void SetEquipEffect();
  void SetCollectionEffect();
  void SetFusionBtn();
  void SetEquipBtn();
  void SetEnchantBtn();
  void SetEnchantStoneText();

  // The price of the next enchant at an enchant level.
  static double EnchantCost(const EquipmentChart& row, int enchantLv);

 private:
  void OnEnchant();
  void OnEquip();
  void OnFusion();
  // The icon and the open equipment list after a change of the item.
  void Refresh();
};
