#pragma once
#include "shell/ports/ShellDialogs.h"

// The shell's requests, handed to the dialog manager and the back-key stack, which are made on
// first use.
class DialogsForShell final : public ShellDialogs {
 public:
  void OpenReceiveReward(RewardType type, double value) override;
  void OpenCautionBar(const std::string& cautionText) override;
  void UseBackkey(bool stopTime) override;

  // The one instance, installed for the whole run.
  static DialogsForShell& Instance();
};
