/*
 * Fills in the translated texts and binds the caller's action to the confirm button before the
 * dialog is shown.
 */
#include "screens/dialog/DialogConfirmAndCancel.h"

#include "data/localisation/LanguageManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/sound/SoundManager.h"

void DialogConfirmAndCancel::SetDialog(const std::string& title, const std::string& desc,
                                       std::function<void()> action) {
  SetBasic(title, desc);
  ConfirmBtn->onClick.RemoveAll();
  // The handler owns the action, and an empty one is allowed. The dialog is held by a handle
  // tested after the action, which may have destroyed it.
  ConfirmBtn->onClick.Add([self = engine::Ref<DialogConfirmAndCancel>(this), action = std::move(action)] {
    if (action) action();
    if (auto* sound = SoundManager::Ins()) sound->PlaySFX("se_button_2");
    if (self) self->CloseDialog(false);
  });
  Show(true, true);
}

void DialogConfirmAndCancel::SetBasic(const std::string& title, const std::string& desc) {
  auto* lang = LanguageManager::Ins();
  Title->text = lang->SetString(title);
  Desc->text = lang->SetString(desc);
  ConfirmBtnText->text = lang->SetString("Confirm");
}
