#pragma once
#include <vector>

#include "data/tables/TableEnums.h"
#include "engine/core/Object.h"
#include "screens/dialog/DialogController.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class EquipmentData;
class EquipmentIcon;

// Every weapon or every accessory as a cell, in id order; a tap opens the item. Time runs
// while it is open.
class DialogEquipment : public DialogController {
 public:
  // The open dialog; the item dialog refreshes the list through it.
  static inline engine::Ref<DialogEquipment> _Dialog;

  std::vector<engine::Ref<EquipmentIcon>> Icons;
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Button> WeaponBtn;
  engine::Ref<engine::GameObject> WeaponSelectedObj;
  engine::Ref<engine::Button> AccBtn;
  engine::Ref<engine::GameObject> AccSelectedObj;

  void OpenDialog();
  void ClickBtn(EquipmentType type);
  void SetEquipmentIcons(EquipmentType type);
  void OpenEquipmentInfo(EquipmentData* data);
  void OnDisable() override;
};
