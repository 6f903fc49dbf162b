/*
 * Fills the pop-up, starts an endless blink on its close label and stops the blink when the dialog
 * is disabled.
 */
#include "screens/dialog/DialogReceiveReward.h"

#include "data/localisation/LanguageManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "screens/reward/RewardIcon.h"

void DialogReceiveReward::OpenDialog(RewardType type, double value) {
  auto* lang = LanguageManager::Ins();
  Title->text = lang->SetString("Reward");
  RewardIcon->SetIcon(type, value, RewardValueShowType::CalcValue);
  CloseText->text = lang->SetString("popup_receive_reward_close");
  CloseTextSequence();
  Show(true, false);
}

void DialogReceiveReward::CloseTextSequence() {
  // Yoyo with -1 loops fades out for 1 s and back for 1 s without end, so OnDisable has to kill
  // it.
  engine::Tween::Fade(CloseText.Get(), 0, 1)
      ->SetEase(engine::Ease::InOutQuad)
      ->SetLoops(-1, engine::LoopType::Yoyo)
      ->SetId(kCloseTextTweenId);
}

void DialogReceiveReward::OnDisable() { engine::Tween::Kill(kCloseTextTweenId); }
