#pragma once
#include "battle/ports/StageScreens.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class PlayerUi;
class TopBar;

// The main scene's screens as the stage loop sees them: the top bar, the menu bar and the
// dialogs. The layout fills the bars.
class MainScreens : public engine::Behaviour, public StageScreens {
 public:
  engine::Ref<::TopBar> TopBar;
  engine::Ref<::PlayerUi> PlayerUi;

  void ClearDialog() override;
  void SetDialogTransform() override;
  void RestoreGameSpeed() override;
  void SetupTopBar() override;
  void SetStageText(int stageNo) override;
  void RestoreAutoLvUpBtn() override;
  void SetAutoLvUpBtn() override;
  void OpenBossWarning() override;
  void OpenOfflineReward() override;
  void OpenAttendance() override;
  void OpenSlotPowerUp(SlotData* data) override;
  void OpenAdReward(const SuppliesChart& chart) override;
  void SetAscensionBtnEnabled(bool enabled) override;
  void SetQuestBtn() override;
};
