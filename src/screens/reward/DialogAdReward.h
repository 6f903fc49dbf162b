#pragma once
#include <optional>

#include "data/tables/QuestChart.h"
#include "data/tables/SuppliesChart.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "screens/dialog/DialogController.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class RewardIcon;

// The reward of a supply crate or of a cleared quest: a claim button, and a bonus button that
// pays five times the crate reward or twice the quest reward once a rewarded ad was watched to
// the end. It has no close button and ignores the back key: it is left only by paying. The
// first tap on either button disables both, so a reward is paid once.
class DialogAdReward : public DialogController {
 public:
  static inline engine::Ref<DialogAdReward> _Dialog;

  engine::Ref<engine::Text> Title;
  engine::Ref<::RewardIcon> RewardIcon;
  engine::Ref<engine::Text> RewardDesc;
  engine::Ref<engine::Button> GetBtn;
  engine::Ref<engine::Text> GetBtnText;
  engine::Ref<engine::Button> AdBtn;
  engine::Ref<engine::Text> AdBtnText;
  std::optional<SuppliesChart> suppliesChart;
  std::optional<QuestChart> questChart;

  void OpenDialog(const SuppliesChart& chart);
  void OpenDialog(const QuestChart& chart);
  void SetBasic();
  void SendReward(const SuppliesChart& chart, bool isAd);
  void SendReward(const QuestChart& chart, bool isAd);
  engine::Routine GetSuppliesReward(bool isAd);
  engine::Routine GetQuestReward(bool isAd);
  void SetCloseBtn() override {}

  void OnDisable() override;

  // The quest reward before the bonus: gold as the gold of RewardValue minutes of play at the
  // current stage, plus the quest-reward percentage, to the nearest integer (halves to even).
  static double QuestAmount(const QuestChart& chart);

 private:
  // Both buttons off at the first tap; back on when the ad was not watched.
  void SetButtons(bool interactable);
  void WireButtons(std::function<void()> claim, std::function<void()> bonus);
  void Finish(RewardType type, double amount);
};
