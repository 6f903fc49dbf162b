/*
 * Offers a wall slot a random choice of attack upgrades and lets the player pay soul stones for a
 * new choice. OpenDialog picks the table rows from the slot's power level, then either restores
 * the offer saved for that level or rolls one. LotteriedBars holds the types on display: it labels
 * the bars, is saved with the slot, and keeps a refresh from repeating what was just shown.
 */
#include "screens/powerup/DialogSlotPowerUp.h"

#include <algorithm>

#include "data/constants/ConstantData.h"
#include "data/localisation/LanguageManager.h"
#include "data/records/PlayerData.h"
#include "data/records/SlotData.h"
#include "data/records/StageHub.h"
#include "data/tables/CsvData.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/random/Shuffle.h"
#include "foundation/text/TextForm.h"
#include "screens/powerup/PowerUpBar.h"
#include "shell/sound/SoundManager.h"

namespace {

PlayerData* LivePlayer() {
  StageHub* hub = StageHub::Current();
  return hub ? hub->LivePlayerData() : nullptr;
}

// An empty row list also gives null, so callers may use front() after a single test.
const std::vector<SlotPowerUpChart>* Rows(int32_t powerUpNo) {
  const auto* rows = CsvData::Ins()->SlotPowerUpChart.Find(powerUpNo);
  return rows && !rows->empty() ? rows : nullptr;
}

}  // namespace

// A capped type is offered while its count is below the cap: Front at 2 still qualifies, at 3 no
// longer. The last three types have no cap.
bool DialogSlotPowerUp::Eligible(const AttackData& atk, AtkUpgradeType type) {
  switch (type) {
    case AtkUpgradeType::Front: return atk.Front < 3;
    case AtkUpgradeType::Diagonal: return atk.Diagonal < 2;
    case AtkUpgradeType::Multi: return atk.Multi < 1;
    case AtkUpgradeType::Boom: return atk.Boom < 3;
    case AtkUpgradeType::Size: return atk.Size < 3;
    case AtkUpgradeType::Push: return atk.Push < 4;
    case AtkUpgradeType::Piercing:
    case AtkUpgradeType::Bounce:
    case AtkUpgradeType::AtkUp: return true;
  }
  return false;
}

bool DialogSlotPowerUp::OpenDialog(SlotData* slot) {
  const auto& levels = ConstantData::SlotPowerUpPossibleLv;
  // The range is tested before the cast, since a negative power would turn into a huge index. On
  // failure the dialog destroys itself and returns false; past this point the slot and its rows
  // are known to exist.
  if (!slot || slot->Power < 0 || slot->Power >= static_cast<int32_t>(levels.size()) ||
      !Rows(levels[static_cast<size_t>(slot->Power)])) {
    engine::Debug::LogWarning("DialogSlotPowerUp: the slot has no further power-up; nothing opens");
    engine::Destroy(gameObject());
    return false;
  }
  data = slot;
  if (RefreshBtn) {
    if (auto* img = RefreshBtn->GetComponent<engine::Image>()) {
      // All graphics of the button share this one clone, so a single value greys the caption and
      // icon along with it.
      refreshBtnMat = img->material()->Clone();
      for (auto* graphic : RefreshBtn->GetComponentsInChildren<engine::Graphic>(true))
        graphic->set_material(refreshBtnMat);
    }
  }
  auto* lang = LanguageManager::Ins();
  if (Title) Title->text = lang->SetString("title_popup_slot_power_up");
  if (Desc) Desc->text = lang->SetString("desc_popup_slot_power_up");
  if (HelpText) HelpText->text = lang->SetString("help_slot_power_up");
  if (RefreshBtnText) RefreshBtnText->text = lang->SetString("Refresh");
  if (RefreshCostText) RefreshCostText->text = NumberText::Double(ConstantData::PowerUpRefreshCost);

  // The flag starts as true without touching the bubble, so the first tap hides the help.
  onHelp = true;
  if (HelpBtn) {
    HelpBtn->onClick.RemoveAll();
    HelpBtn->onClick.Add([self = engine::Ref<DialogSlotPowerUp>(this)] {
      if (auto* sound = SoundManager::Ins()) sound->PlaySFX("se_button_2");
      if (self) self->OnHelp();
    });
  }
  // Must be set before SetBars, which finds its rows by it. SetRefreshBtn comes after the bars
  // because it counts only types not on display.
  powerUpNo = levels[static_cast<size_t>(data->Power)];
  SetBars();
  SetRefreshBtn();
  _Dialog = this;
  Show(true, true);
  return true;
}

void DialogSlotPowerUp::OnHelp() {
  onHelp = !onHelp;
  if (HelpBubble) HelpBubble->SetActive(onHelp);
  if (HelpText) HelpText->gameObject()->SetActive(onHelp);
}

void DialogSlotPowerUp::SetBars() {
  const auto& saved = data->PowerUpListLvs;
  // Each power level gets one free roll. Opening the dialog again at the same level shows the
  // saved offer, so closing it is no way around the refresh cost.
  if (std::find(saved.begin(), saved.end(), data->Power) != saved.end())
    LoadBars(data->PowerUpLists);
  else
    LotteryPowerUpBars(true);
}

void DialogSlotPowerUp::ShowBar(size_t index, AtkUpgradeType type) {
  const auto* rows = Rows(powerUpNo);
  if (index >= Bars.size() || !Bars[index] || !rows) return;
  Bars[index]->gameObject()->SetActive(true);
  // The first row supplies currency and cost for all bars, whichever type they show.
  Bars[index]->SetBar(data, type, rows->front().CostType, rows->front().Cost);
}

void DialogSlotPowerUp::LoadBars(const std::vector<AtkUpgradeType>& lotteriedUpgrades) {
  LotteriedBars.clear();
  // A saved list shorter than the bars leaves the rest empty; a longer one shows what fits.
  for (size_t i = 0; i < Bars.size(); ++i) {
    if (i < lotteriedUpgrades.size()) {
      ShowBar(i, lotteriedUpgrades[i]);
      LotteriedBars.push_back(lotteriedUpgrades[i]);
    } else if (Bars[i]) {
      Bars[i]->gameObject()->SetActive(false);
    }
  }
}

std::vector<AtkUpgradeType> DialogSlotPowerUp::Candidates(bool isFirst) const {
  std::vector<AtkUpgradeType> candidates;
  if (const auto* rows = Rows(powerUpNo))
    for (const auto& row : *rows)
      if (Eligible(data->AtkData, row.Type)) candidates.push_back(row.Type);
  // A refresh leaves out the types now on display. With five eligible types and three shown, two
  // remain, and the third bar is hidden.
  if (!isFirst)
    std::erase_if(candidates, [this](AtkUpgradeType t) {
      return std::find(LotteriedBars.begin(), LotteriedBars.end(), t) != LotteriedBars.end();
    });
  return candidates;
}

void DialogSlotPowerUp::LotteryPowerUpBars(bool isFirst) {
  // Has to run before LotteriedBars is cleared, because a refresh filters against the old offer.
  std::vector<AtkUpgradeType> candidates = Candidates(isFirst);
  Shuffle::ShuffleList(candidates);
  // Fewer candidates than bars: the bars without one stay hidden.
  LotteriedBars.clear();
  for (size_t i = 0; i < Bars.size(); ++i) {
    if (i < candidates.size()) {
      ShowBar(i, candidates[i]);
      LotteriedBars.push_back(candidates[i]);
    } else if (Bars[i]) {
      Bars[i]->gameObject()->SetActive(false);
    }
  }
  // Stored under the current power and saved at once, so the same offer is found when the dialog
  // is next opened.
  data->SetLotteriedUpgradeBars(data->Power, LotteriedBars);
  if (PlayerData* player = LivePlayer()) player->Save();
}

void DialogSlotPowerUp::SetRefreshBtn() {
  if (!RefreshBtn) return;
  const PlayerData* player = LivePlayer();
  // A refresh with nothing new to offer would take the stones for empty bars.
  const bool affordable = player && player->SoulStone >= ConstantData::PowerUpRefreshCost && !Candidates(false).empty();
  if (refreshBtnMat) refreshBtnMat->SetFloat("_GreyscaleBlend", affordable ? 0.0f : 1.0f);
  // Runs again after each refresh, so the button can turn off for lack of new types even when
  // enough stones are left.
  RefreshBtn->set_enabled(affordable);
  RefreshBtn->onClick.RemoveAll();
  if (affordable) RefreshBtn->onClick.Add([self = engine::Ref<DialogSlotPowerUp>(this)] {
    if (self) self->Refresh();
  });
}

void DialogSlotPowerUp::Refresh() {
  if (auto* sound = SoundManager::Ins()) sound->PlaySFX("se_button_2");
  StageHub* hub = StageHub::Current();
  PlayerData* player = LivePlayer();
  // Balance and candidates are tested again at the tap, as they may have changed since the button
  // was set. If either fails, nothing is paid and the button is redrawn.
  if (!hub || !player || player->SoulStone < ConstantData::PowerUpRefreshCost || Candidates(false).empty()) {
    SetRefreshBtn();
    return;
  }
  // Paid before the roll, because the roll ends by saving the player.
  hub->ChangeSoulStone(-ConstantData::PowerUpRefreshCost);
  LotteryPowerUpBars(false);
  SetRefreshBtn();
  // The balance has just changed, so the purchase buttons are set again.
  SetPurchaseBtns();
}

void DialogSlotPowerUp::SetPurchaseBtns() {
  const auto* rows = Rows(powerUpNo);
  if (!rows) return;
  // Stops at the shorter of the two lists, so bars without an offer are skipped.
  for (size_t i = 0; i < Bars.size() && i < LotteriedBars.size(); ++i)
    if (Bars[i]) Bars[i]->SetPurchaseBtn(LotteriedBars[i], rows->front().CostType, rows->front().Cost);
}

void DialogSlotPowerUp::OnDisable() {
  // Leaves the reference alone if another dialog has taken it over.
  if (_Dialog.Get() == this) _Dialog.Reset();
}
