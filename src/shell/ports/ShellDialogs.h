#pragma once
#include <string>

#include "data/tables/TableEnums.h"
#include "foundation/singleton/ScenePort.h"

// What the shell asks of the dialogs: the reward pop-up after a purchase, the caution bar when
// no ad can be shown, and the back key (the quit question when no dialog is open). The screens
// implement it; the dialog layouts install it. Callers test Current() for null.
class ShellDialogs : public ScenePort<ShellDialogs> {
 public:
  virtual ~ShellDialogs() = default;
  virtual void OpenReceiveReward(RewardType type, double value) = 0;
  virtual void OpenCautionBar(const std::string& cautionText) = 0;
  virtual void UseBackkey(bool stopTime) = 0;
};
