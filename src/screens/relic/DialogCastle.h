#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "screens/dialog/DialogController.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

// Every castle item of the player record as a row to buy or level up. Stops time while open; the rows
// rebuilt by a purchase restart the battle behind it (the status-effect rebuild sets the speed).
class DialogCastle : public DialogController {
 public:
  // The open dialog, for the rows' handlers; cleared when a dialog of this kind is disabled.
  static inline engine::Ref<DialogCastle> _Dialog;

  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Transform> ListTrf;
  std::vector<engine::Ref<engine::GameObject>> Castles;

  void OpenDialog();
  void SetCastle();
  void SetBars();
  void OnDisable() override;
};
