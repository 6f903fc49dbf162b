/*
 * Shows the result of a won fight and leads back out, by button or by countdown. The clear time
 * and bonus are worked out here for display, while the reward icons show the amounts passed in.
 * Both ways out meet in Return, which starts the manager's ending and closes the dialog.
 */
#include "screens/dungeon/DialogDungeonWin.h"

#include <cmath>

#include "data/localisation/LanguageManager.h"
#include "dungeon/DungeonManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/text/TextForm.h"
#include "screens/reward/RewardIcon.h"

void DialogDungeonWin::OpenDialog(double soulStone, double enchantStone) {
  LanguageManager* language = LanguageManager::Ins();
  if (TitleText) TitleText->text = language->SetString("Victory");
  const DungeonManager* manager = DungeonManager::Ins();
  // With no manager the time left counts as 0, which shows the full fight time and a bonus of 0%.
  const float left = manager ? manager->_time : 0;
  const int clear = static_cast<int>(std::nearbyint(DungeonManager::kFightTime - left));
  // Half a percent for each 0.3 s left, taken from the rounded clear time: 12 s left gives 12 / 30
  // * 100 * 0.5 = 20%.
  const int bonus = static_cast<int>(std::nearbyint((DungeonManager::kFightTime - clear) / 30.0 * 100 * 0.5));
  if (DescText)
    DescText->text = language->SetString("VictoryTime") + " : " + std::to_string(clear) + "\n" +
                     language->SetString("RewardIncRate") + " : +" + std::to_string(bonus) + "%";
  if (RewardIcons.size() > 0 && RewardIcons[0])
    RewardIcons[0]->SetIcon(RewardType::SoulStone, soulStone, RewardValueShowType::CalcValue);
  if (RewardIcons.size() > 1 && RewardIcons[1])
    RewardIcons[1]->SetIcon(RewardType::EnchantStone, enchantStone, RewardValueShowType::CalcValue);
  if (ReturnBtn) {
    ReturnBtn->onClick.RemoveAll();
    engine::Ref<DialogDungeonWin> self = this;
    ReturnBtn->onClick.Add([self] {
      if (self) self->Return();
    });
  }
  if (ReturnBtnText) ReturnBtnText->text = language->SetString("Return");
  StartCoroutine(AutoExitSeq());
  // The back key cannot dismiss this dialog, and time keeps running, which the countdown's waits
  // depend on.
  Show(false, false);
}

void DialogDungeonWin::Return() {
  if (DungeonManager* manager = DungeonManager::Ins()) manager->WinEndSeq();
  CloseDialog(false);
}

engine::Routine DialogDungeonWin::AutoExitSeq() {
  const std::string format = LanguageManager::Ins()->SetString("desc_dungeon_auto_exit");
  // Each number stays for one second, from kAutoExitSeconds down to 1; the 0 is set just before
  // returning.
  for (int n = kAutoExitSeconds; n >= 1; --n) {
    if (ReturnDescText) ReturnDescText->text = CompositeFormat(format, {n});
    co_await engine::WaitForSeconds{1};
  }
  if (ReturnDescText) ReturnDescText->text = CompositeFormat(format, {0});
  Return();
}
