#pragma once
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "screens/dialog/DialogController.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class RewardIcon;

// The gold earned while the app was closed, counted on the game clock from the saved offline
// start time and capped at the stat sheet's limit in minutes, plus its percentage addition. The
// claim pays it, the double claim pays twice as much once a rewarded ad was watched to the end.
// A time away of a minute or less closes the dialog at once unpaid. It saves nothing: the gold
// reaches storage with the next save of the player record.
class DialogOfflineReward : public DialogController {
 public:
  static inline engine::Ref<DialogOfflineReward> _Dialog;

  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Text> OfflineTimeText;
  engine::Ref<engine::Text> OfflineRewardDesc;
  engine::Ref<::RewardIcon> RewardIcon;
  engine::Ref<engine::Text> RewardDesc;
  engine::Ref<engine::Button> GetBtn;
  engine::Ref<engine::Text> GetBtnText;
  engine::Ref<engine::Button> AdGetBtn;
  engine::Ref<engine::Text> AdGetBtnText;
  double resultValue = 0;
  double resultAddValue = 0;

  void OpenDialog();
  void SetOfflineTime();
  engine::Routine ShowAdReward();
  void GetAdReward(double value, double addValue);

  void OnDisable() override;

 private:
  void SetButtons(bool interactable);
  double rewardValue = 0;
  double addRewardValue = 0;
};
