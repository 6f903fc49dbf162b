#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "screens/dialog/DialogController.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class EquipmentRewardIcon;

// The result of an equipment draw, revealed one cell every 0.1 s of game time. Only its close
// button closes it, and that shows once every drawn item is shown.
class DialogGachaEquipment : public DialogController {
 public:
  std::vector<engine::Ref<EquipmentRewardIcon>> Icons;
  engine::Ref<engine::Button> Gacha15Btn;
  engine::Ref<engine::Text> Gacha15BtnText;
  engine::Ref<engine::Button> Gacha35Btn;
  engine::Ref<engine::Text> Gacha35BtnText;

  void OpenDialog(const std::vector<std::string>& ids);
  engine::Routine SetIcons(std::vector<std::string> ids);
};
