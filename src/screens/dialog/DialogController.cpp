/*
 * Ties a dialog's life to the back-key stack, the time scale and the battle input. Both button
 * handlers capture the stopTime given to Show, so a press closes with the flag the dialog opened
 * with, while code calling CloseDialog directly picks its own. The back panel asks the stack to
 * close its top dialog; the close button closes this one.
 */
#include "screens/dialog/DialogController.h"

#include "battle/input/BattleInputManager.h"
#include "data/localisation/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/dialog/BackkeyManager.h"
#include "shell/sound/SoundManager.h"

void DialogController::Show(bool enabledBackkey, bool stopTime) {
  if (stopTime) engine::Time::timeScale = 0;
  EnabledBackkey = enabledBackkey;
  stopsTime_ = stopTime;
  BackkeyManager::Ins()->AddDialog(this);
  transform()->SetAsLastSibling();

  if (EnabledBackkey) {
    if (BackPanelBtn) {
      // Cleared first, so showing the same dialog again leaves one handler, not two.
      BackPanelBtn->onClick.RemoveAll();
      BackPanelBtn->onClick.Add([stopTime] {
        if (auto* sound = SoundManager::Ins()) sound->PlaySFX("se_button_2");
        BackkeyManager::Ins()->UseBackkey(stopTime);
      });
    } else {
      engine::Debug::LogWarning(name() + " allows the back key but has no back panel");
    }
  }
  if (CloseBtn) {
    CloseBtn->onClick.RemoveAll();
    CloseBtn->onClick.Add([self = engine::Ref<DialogController>(this), stopTime] {
      if (auto* sound = SoundManager::Ins()) sound->PlaySFX("se_button_2");
      if (!self) return;
      self->SetCloseBtn();
      self->CloseDialog(stopTime);
    });
  }
  if (CloseBtnText) CloseBtnText->text = LanguageManager::Ins()->SetString("Close");
}

void DialogController::CloseDialog(bool stopTime) {
  if (closed_) return;
  closed_ = true;
  auto* backkey = BackkeyManager::Ins();
  // Off the stack first, so that this dialog no longer counts as one that stops time.
  backkey->RemoveDialog(this);
  if (stopTime) backkey->RestoreGameSpeed();
  // Battle input resumes when the last dialog has gone; closing one of two leaves isPause as it
  // was.
  if (backkey->OpenCount() == 0)
    if (BattleInputManager* input = BattleInputManager::Ins()) input->isPause = false;
  engine::Destroy(gameObject());
}
