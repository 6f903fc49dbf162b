/*
 * Passes the stage loop's requests on to the top bar, the menu bar, the back-key manager or the
 * dialog manager, and keeps no state of its own beyond the two bar references. The managers are
 * looked up on each call, and a request whose manager or bar is absent is dropped silently, so the
 * caller gets no sign of it.
 */
#include "screens/main/MainScreens.h"

#include "engine/ui/Button.h"
#include "screens/bars/AutoLvUpBtn.h"
#include "screens/bars/PlayerUi.h"
#include "screens/bars/TopBar.h"
#include "screens/dialog/BackkeyManager.h"
#include "screens/dialog/DialogManager.h"

void MainScreens::ClearDialog() {
  if (auto* backkey = BackkeyManager::Ins()) backkey->ClearDialog();
}

void MainScreens::SetDialogTransform() {
  if (auto* dialogs = DialogManager::Ins()) dialogs->SetDialogTransform();
}

void MainScreens::RestoreGameSpeed() {
  if (auto* backkey = BackkeyManager::Ins()) backkey->RestoreGameSpeed();
}

void MainScreens::SetupTopBar() {
  if (TopBar) TopBar->Setup();
}

void MainScreens::SetStageText(int stageNo) {
  if (TopBar) TopBar->SetStageText(stageNo);
}

void MainScreens::RestoreAutoLvUpBtn() {
  // Acts only while the top bar has auto level-up switched on; otherwise the button is left
  // untouched.
  if (TopBar && TopBar->IsOnAutoLvUp && TopBar->AutoLvUpBtn) TopBar->AutoLvUpBtn->SetBtn(false);
}

void MainScreens::SetAutoLvUpBtn() {
  if (TopBar) TopBar->SetAutoLvUpBtn();
}

void MainScreens::OpenBossWarning() {
  if (auto* dialogs = DialogManager::Ins()) dialogs->OpenBossWarning();
}

void MainScreens::OpenOfflineReward() {
  if (auto* dialogs = DialogManager::Ins()) dialogs->OpenOfflineReward();
}

void MainScreens::OpenAttendance() {
  if (auto* dialogs = DialogManager::Ins()) dialogs->OpenAttendance();
}

void MainScreens::OpenSlotPowerUp(SlotData* data) {
  if (auto* dialogs = DialogManager::Ins()) dialogs->OpenSlotPowerUp(data);
}

void MainScreens::OpenAdReward(const SuppliesChart& chart) {
  if (auto* dialogs = DialogManager::Ins()) dialogs->OpenAdReward(chart);
}

void MainScreens::SetAscensionBtnEnabled(bool enabled) {
  // Switches the button component and not its game object, so the object itself stays active.
  if (PlayerUi && PlayerUi->AscensionBtn) PlayerUi->AscensionBtn->set_enabled(enabled);
}

void MainScreens::SetQuestBtn() {
  if (PlayerUi) PlayerUi->SetQuestBtn();
}
