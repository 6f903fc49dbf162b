#pragma once
#include "engine/core/Object.h"
#include "screens/dialog/DialogController.h"

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine

// The music, sound-effect and damage-number switches, each stored in the player record at once,
// and the credit of the sprite artist. Stops time while open.
class DialogSetting : public DialogController {
 public:
  engine::Ref<engine::Text> Title;
  engine::Ref<engine::Text> BgmText;
  engine::Ref<engine::Toggle> BgmToggle;
  engine::Ref<engine::Text> SfxText;
  engine::Ref<engine::Toggle> SfxToggle;
  engine::Ref<engine::Toggle> DmgTextToggle;
  engine::Ref<engine::Text> DmgText;
  engine::Ref<engine::Button> VelmorinBtn;
  engine::Ref<engine::Text> VelmorinDesc;
  engine::Ref<engine::Text> VelmorinBtnText;

  void OpenDialog();
  // Music and effect volumes from the switches: 1 on, 0 off.
  void SetBGM();
  void SetSFX();

 private:
  // Asks the game platform for the top-stage leaderboard's best ten and logs the answer.
  static void LogRanks();
};
