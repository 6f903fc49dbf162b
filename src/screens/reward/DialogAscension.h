#pragma once
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "screens/dialog/DialogController.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The offer of an ascension from stage 30 on: the magicite it pays and the start stage, an
// ascension button and a bonus button that doubles the magicite once a rewarded ad was watched
// to the end. Below stage 30 it shows "???" and no buttons. It stops time while open.
class DialogAscension : public DialogController {
 public:
  static inline engine::Ref<DialogAscension> _Dialog;

  engine::Ref<engine::Text> Title;
  engine::Ref<engine::Text> Desc;
  engine::Ref<engine::Text> RewardTitle;
  engine::Ref<engine::Text> RewardAmount;
  engine::Ref<engine::Text> StartStageDesc;
  engine::Ref<engine::Button> AdAscensionBtn;
  engine::Ref<engine::Text> AdAscensionBtnText;
  engine::Ref<engine::Text> AdAscensionBtnRewardText;
  engine::Ref<engine::Button> AscensionBtn;
  engine::Ref<engine::Text> AscensionBtnText;

  void OpenDialog();
  void SetReward(bool isPossibleAscension);
  void SetAscensionBtn(bool isPossibleAscension);
  engine::Routine GetAdReward();

  void OnDisable() override;

 private:
  void SetButtons(bool interactable);
  void Ascend(bool isAdAscension);
};
