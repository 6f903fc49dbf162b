/*
 * Records requested dialogs by name in the Opened list and keeps the top bar's texts in step with
 * StageManager. Setup subscribes the bar to gold changes and draws the first value, and OnDisable
 * ends that subscription. Work that needs the stage is skipped while there is no StageManager.
 */
#include "battle/standins/ScreenStandIns.h"

#include "battle/StageManager.h"
#include "data/localisation/LanguageManager.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/Text.h"
#include "foundation/format/ExtensionMethods.h"

namespace {
// Initialised for its side effect: registering a reset that empties the dialog list and enables
// the ascension button again.
[[maybe_unused]] const bool kResetRegistered = [] {
  engine::StaticReset::Add([] {
    DialogStandIn::Opened.clear();
    PlayerUiStandIn::ascensionBtnEnabled = true;
  });
  return true;
}();
}  // namespace

void DialogStandIn::ClearDialog() {}
void DialogStandIn::SetDialogTransform() {}
void DialogStandIn::OpenBossWarning() { Opened.emplace_back("BossWarning"); }
void DialogStandIn::OpenOfflineReward() { Opened.emplace_back("OfflineReward"); }
void DialogStandIn::OpenAttendance() { Opened.emplace_back("Attendance"); }
void DialogStandIn::OpenSlotPowerUp(SlotData*) { Opened.emplace_back("SlotPowerUp"); }

void TopBarStandIn::Setup() {
  StageManager* stage = StageManager::Ins();
  if (!stage) return;
  // Removing first keeps a repeated Setup from leaving two handlers for this bar.
  stage->GoldChanged.RemoveOwner(this);
  stage->GoldChanged.Add(this, [this](double) { ShowGold(); });
  ShowGold();
}

void TopBarStandIn::ShowGold() {
  StageManager* stage = StageManager::Ins();
  if (stage && GoldText) GoldText->text = ExtensionMethods::ToCurrencyString(stage->PlayerData.Gold);
}

void TopBarStandIn::SetStageText(int stageNo) {
  if (StageText) StageText->text = LanguageManager::Ins()->SetString("Stage") + " " + std::to_string(stageNo);
}

void TopBarStandIn::SetAutoLvUpBtn(bool isPurchase) {
  StageManager* stage = StageManager::Ins();
  if (!stage) return;
  // A purchase is stored and saved first, so the check below takes the on branch; otherwise the
  // flag already held decides.
  if (isPurchase) {
    stage->PlayerData.AutoLvUp = true;
    stage->PlayerData.Save();
  }
  if (stage->PlayerData.AutoLvUp)
    stage->OnAutoLvUp();
  else
    stage->OffAutoLvUp();
}

void TopBarStandIn::OnDisable() {
  if (StageManager* stage = StageManager::Ins()) stage->GoldChanged.RemoveOwner(this);
}
