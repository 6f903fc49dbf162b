/*
 * Forwards each call unchanged to the manager that does the work, and does nothing when that
 * manager's Ins gives null.
 */
#include "screens/dialog/DialogsForShell.h"

#include "screens/dialog/BackkeyManager.h"
#include "screens/dialog/DialogManager.h"

void DialogsForShell::OpenReceiveReward(RewardType type, double value) {
  if (auto* dialogs = DialogManager::Ins()) dialogs->OpenReceiveReward(type, value);
}

void DialogsForShell::OpenCautionBar(const std::string& cautionText) {
  if (auto* dialogs = DialogManager::Ins()) dialogs->OpenCautionBar(cautionText);
}

void DialogsForShell::UseBackkey(bool stopTime) {
  if (auto* backkey = BackkeyManager::Ins()) backkey->UseBackkey(stopTime);
}

DialogsForShell& DialogsForShell::Instance() {
  // Constructed on the first call and kept until the program exits, so the returned reference
  // stays valid.
  static DialogsForShell instance;
  return instance;
}
