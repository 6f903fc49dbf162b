#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "screens/dialog/DialogController.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class RewardIcon;

// The attendance track: 15 check-ins per attendance level, one claim at a time and the next 22
// hours of the game clock after the last; the rewards grow with the level. The claim re-checks
// the rule when it pays, so no claim is made early whatever the button shows.
class DialogAttendance : public DialogController {
 public:
  static constexpr int kDaysPerLevel = 15;

  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Text> DescText;
  engine::Ref<engine::Text> LvText;
  engine::Ref<engine::Text> ExpText;
  engine::Ref<engine::Image> ExpFill;
  std::vector<engine::Ref<::RewardIcon>> RewardIcons;  // day 1 first
  engine::Ref<engine::Button> ClaimBtn;
  engine::Ref<engine::Text> ClaimBtnText;
  engine::Ref<engine::Text> ClaimTimeText;

  void OpenDialog();
  void SetProgressBar();
  void SetRewards(bool isInit);
  void InitReward();
  void SetClaimBtn();
  void ClaimBtnOn();
  void ClaimBtnOff();
  // The 22-hour rule alone (the very first check-in is also possible without it).
  bool CheckCanClaim() const;
  engine::Routine ClaimBtnSequence();
  void Claim();

  // A claim is possible now: the very first check-in, or 22 hours after the last.
  bool CanClaim() const;

 private:
  engine::Coroutine cClaimBtnSeq;
};
