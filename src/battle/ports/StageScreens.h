#pragma once
#include "foundation/singleton/ScenePort.h"

class SlotData;
class SuppliesChart;

// What the stage loop asks of the main scene's screens: the top bar, the menu's buttons and the
// dialogs it opens. The screens implement it; the scene layout installs it. Callers test
// Current() for null: a battle without screens shows nothing.
class StageScreens : public ScenePort<StageScreens> {
 public:
  virtual ~StageScreens() = default;
  // The main scene's start: an empty dialog stack under this scene's dialog parent.
  virtual void ClearDialog() = 0;
  virtual void SetDialogTransform() = 0;
  // The time scale back to the game speed, unless an open dialog stops time.
  virtual void RestoreGameSpeed() = 0;
  // A stage set-up: the top bar follows the currencies afresh.
  virtual void SetupTopBar() = 0;
  virtual void SetStageText(int stageNo) = 0;
  // After a set-up: a bought automatic level-up shows its saved switch again.
  virtual void RestoreAutoLvUpBtn() = 0;
  // The automatic level-up is owned: its button shows on the top bar.
  virtual void SetAutoLvUpBtn() = 0;
  virtual void OpenBossWarning() = 0;
  virtual void OpenOfflineReward() = 0;
  virtual void OpenAttendance() = 0;
  virtual void OpenSlotPowerUp(SlotData* data) = 0;
  // A tapped supply crate's reward dialog.
  virtual void OpenAdReward(const SuppliesChart& chart) = 0;
  // Off while the wall has fallen, on again when the stage restarts.
  virtual void SetAscensionBtnEnabled(bool enabled) = 0;
  virtual void SetQuestBtn() = 0;
};
