#pragma once
#include "data/tables/TableEnums.h"
#include "engine/core/Object.h"
#include "screens/dialog/DialogController.h"

namespace engine {
class Text;
}
class RewardIcon;

// The pop-up that shows a reward just paid; it pays nothing itself. Its close label blinks
// until any pop-up closes: the blink is one tween id shared by every open pop-up.
class DialogReceiveReward : public DialogController {
 public:
  static constexpr const char* kCloseTextTweenId = "CloseText";

  engine::Ref<engine::Text> Title;
  engine::Ref<::RewardIcon> RewardIcon;
  engine::Ref<engine::Text> CloseText;

  void OpenDialog(RewardType type, double value);
  void CloseTextSequence();
  void OnDisable() override;
};
