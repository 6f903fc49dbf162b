#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class SlotData;
namespace engine {
class Text;
}

// What the battle needs of the screens until the dialog framework, the main-screen bars and the
// tutorial exist. Each class is named for what it stands in for and is replaced by it.

// The dialog manager and its back-key stack: the dialogs asked for are listed by name, none is
// shown, none stops time.
class DialogStandIn {
 public:
  // Names of the dialogs asked for since the engine started ("BossWarning", "OfflineReward",
  // "Attendance", "SlotPowerUp").
  static inline std::vector<std::string> Opened;

  static void ClearDialog();
  static void SetDialogTransform();
  static void OpenBossWarning();
  static void OpenOfflineReward();
  static void OpenAttendance();
  static void OpenSlotPowerUp(SlotData* slot);
};

// The top bar: the gold and stage texts and the automatic level-up toggle.
class TopBarStandIn : public engine::Behaviour {
 public:
  // Set once a status effect grants automatic level-up.
  bool IsOnAutoLvUp = false;
  engine::Ref<engine::Text> GoldText;
  engine::Ref<engine::Text> StageText;

  // Shows the gold and follows every gold change (one subscription however often it runs).
  void Setup();
  void SetStageText(int stageNo);
  // The toggle's set-up: after a purchase it switches the saved switch on; otherwise it
  // follows the saved switch. Either way the stage manager's automatic level-up follows.
  void SetAutoLvUpBtn(bool isPurchase);
  void OnDisable() override;

 private:
  void ShowGold();
};

// The bottom bar's ascension button and quest button.
class PlayerUiStandIn {
 public:
  static inline bool ascensionBtnEnabled = true;
  static void SetAscensionBtn(bool enabled) { ascensionBtnEnabled = enabled; }
  static void SetQuestBtn() {}
};

// The first-play tutorial: no steps.
class TutorialStandIn {
 public:
  static void InitTutorial() {}
  static void SetTutorial() {}
};
