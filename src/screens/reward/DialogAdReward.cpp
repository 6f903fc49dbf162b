/*
 * Shows one reward and pays it, either plain or multiplied after an ad. Each OpenDialog keeps a
 * copy of the table row, writes the text and wires both buttons through WireButtons. The claim
 * button calls SendReward at once; the ad button goes through RewardPayment::ShowBonusAd to a
 * routine that calls it a frame later. SendReward works out the amount, pays it and ends in
 * Finish, which opens the receipt, reapplies the status effects and closes the dialog.
 */
#include "screens/reward/DialogAdReward.h"

#include <cmath>

#include "combat/status/SEManager.h"
#include "data/constants/ConstantData.h"
#include "data/localisation/LanguageManager.h"
#include "data/records/PlayerData.h"
#include "data/stat/PlayerStat.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/format/ExtensionMethods.h"
#include "foundation/text/TextForm.h"
#include "screens/dialog/DialogManager.h"
#include "screens/reward/RewardIcon.h"
#include "screens/reward/RewardPayment.h"
#include "shell/sound/SoundManager.h"

namespace {
// The text keys get_ad_reward_x5 and get_ad_reward_x2 name the same factors, so the texts must
// change together with these numbers.
constexpr double kSuppliesBonus = 5;
constexpr double kQuestBonus = 2;

std::string Str(std::string_view key) { return LanguageManager::Ins()->SetString(key); }

// Without a live player, gold is worked out for stage 1.
int32_t LiveStage() {
  const PlayerData* player = RewardPayment::LivePlayer();
  return player ? player->Stage : 1;
}

void PlayButton() {
  if (auto* sound = SoundManager::Ins()) sound->PlaySFX("se_button_2");
}
}  // namespace

void DialogAdReward::SetBasic() {
  if (Title) Title->text = Str("Reward");
}

void DialogAdReward::SetButtons(bool interactable) {
  if (GetBtn) GetBtn->interactable = interactable;
  if (AdBtn) AdBtn->interactable = interactable;
}

// Replaces the old handlers, so opening the same dialog object again does not add a second payment
// to a tap.
void DialogAdReward::WireButtons(std::function<void()> claim, std::function<void()> bonus) {
  engine::Ref<DialogAdReward> self = this;
  if (GetBtn) {
    GetBtn->onClick.RemoveAll();
    GetBtn->onClick.Add([self, claim] {
      PlayButton();
      // The test and the switch-off both come before the claim, so a second tap on either button
      // finds it off and pays nothing.
      if (!self || !self->GetBtn->interactable) return;
      self->SetButtons(false);
      claim();
    });
  }
  if (AdBtn) {
    AdBtn->onClick.RemoveAll();
    AdBtn->onClick.Add([self, bonus] {
      PlayButton();
      if (!self || !self->AdBtn->interactable) return;
      self->SetButtons(false);
      bonus();
    });
  }
}

void DialogAdReward::OpenDialog(const SuppliesChart& chart) {
  // Copied because the buttons use the row after this call has returned, when the caller's
  // reference may no longer be valid.
  suppliesChart = chart;
  SetBasic();
  const double v = chart.RewardValue;
  switch (chart.RewardType) {
    case RewardType::Gold:
      RewardIcon->SetIcon(RewardType::Gold, -1, RewardValueShowType::CalcValue);
      RewardDesc->text = Str("Reward") + ": " +
                         ExtensionMethods::ToCurrencyString(ConstantData::GetGoldFromTime(chart.RewardValue, LiveStage())) +
                         " " + Str("Gold");
      break;
    case RewardType::SoulStone:
      RewardIcon->SetIcon(RewardType::SoulStone, -1, RewardValueShowType::CalcValue);
      RewardDesc->text = Str("Reward") + ": " + NumberText::Double(v) + " " + Str("SoulStone");
      break;
    case RewardType::GameSpeed:
    case RewardType::GainGold:
    case RewardType::UseAutoSkill: {
      const char* key = chart.RewardType == RewardType::GameSpeed ? "GameSpeed2x"
                        : chart.RewardType == RewardType::GainGold ? "GainGold"
                                                                    : "UseAutoSkill";
      RewardIcon->SetIcon(chart.RewardType, -1, RewardValueShowType::Time);
      RewardDesc->text = Str("Reward") + ": " + Str(key) + " " + NumberText::Double(v) + Str("Minute");
      break;
    }
    default: break;
  }
  if (GetBtnText) GetBtnText->text = Str("Claim");
  if (AdBtnText) AdBtnText->text = Str("get_ad_reward_x5");
  engine::Ref<DialogAdReward> self = this;
  WireButtons([self] { if (self) self->SendReward(*self->suppliesChart, false); },
              [self] {
                // Both buttons are off by now. The first callback starts the payment; the second
                // turns them on again, without which the player would be stuck, as the close
                // button is hidden.
                RewardPayment::ShowBonusAd(
                    self.Get(), AdType::SuppliesReward,
                    [self] { if (self) self->StartCoroutine(self->GetSuppliesReward(true)); },
                    [self] { if (self) self->SetButtons(true); });
              });
  if (CloseBtn) CloseBtn->gameObject()->SetActive(false);
  Show(false, false);
  _Dialog = this;
}

double DialogAdReward::QuestAmount(const QuestChart& chart) {
  const PlayerStat* stat = RewardPayment::LiveStat();
  // QuestReward is a percentage, 0 without live stats. With 25 and a soul stone value of 10, q is
  // 0.25 and the sum 12.5, which rounds to the even 12.
  const float q = (stat ? stat->QuestReward : 0.0f) / 100.0f;
  const double x = chart.RewardType == RewardType::Gold ? ConstantData::GetGoldFromTime(chart.RewardValue, LiveStage())
                                                        : static_cast<double>(chart.RewardValue);
  return std::nearbyint(x + x * static_cast<double>(q));
}

void DialogAdReward::OpenDialog(const QuestChart& chart) {
  questChart = chart;
  if (CloseBtn) CloseBtn->gameObject()->SetActive(false);
  SetBasic();
  // The amount shown includes the percentage but not the ad factor.
  const double n = QuestAmount(chart);
  switch (chart.RewardType) {
    case RewardType::Gold:
      RewardIcon->SetIcon(RewardType::Gold, -1, RewardValueShowType::CalcValue);
      RewardDesc->text = Str("Gold") + " " + ExtensionMethods::ToCurrencyString(n);
      break;
    case RewardType::SoulStone:
      RewardIcon->SetIcon(RewardType::SoulStone, -1, RewardValueShowType::CalcValue);
      RewardDesc->text = Str("SoulStone") + " " + NumberText::Double(n);
      break;
    case RewardType::GameSpeed:
    case RewardType::GainGold:
    case RewardType::UseAutoSkill: {
      const char* key = chart.RewardType == RewardType::GameSpeed ? "GameSpeedInc"
                        : chart.RewardType == RewardType::GainGold ? "GainGold"
                                                                    : "UseAutoSkill";
      RewardIcon->SetIcon(chart.RewardType, -1, RewardValueShowType::Time);
      RewardDesc->text = Str(key) + " " + NumberText::Double(n) + Str("Minute");
      break;
    }
    default: break;
  }
  if (GetBtnText) GetBtnText->text = Str("Claim");
  if (AdBtnText) AdBtnText->text = Str("get_ad_reward_x2");
  engine::Ref<DialogAdReward> self = this;
  WireButtons([self] { if (self) self->SendReward(*self->questChart, false); },
              [self] {
                // Works as for the crate: the reward is paid through the routine, or the buttons
                // come back on.
                RewardPayment::ShowBonusAd(
                    self.Get(), AdType::QuestReward,
                    [self] { if (self) self->StartCoroutine(self->GetQuestReward(true)); },
                    [self] { if (self) self->SetButtons(true); });
              });
  Show(false, false);
  _Dialog = this;
}

void DialogAdReward::Finish(RewardType type, double amount) {
  if (auto* dialogs = DialogManager::Ins()) dialogs->OpenReceiveReward(type, amount);
  if (SEManager* se = SEManager::Ins()) se->Apply();
  // Closing comes last; from then on the IsClosed test in SendReward turns away a late call.
  CloseDialog(false);
}

void DialogAdReward::SendReward(const SuppliesChart& chart, bool isAd) {
  // The ad path arrives a frame late, and the dialog may have closed in between; nothing is paid
  // then.
  if (IsClosed()) return;
  // A soul stone crate with a value of 10 pays 10, or 50 after the ad.
  const double k = isAd ? kSuppliesBonus : 1;
  // Gold follows the stage at the moment of payment, not the one shown when the dialog opened.
  double amount = chart.RewardType == RewardType::Gold ? ConstantData::GetGoldFromTime(chart.RewardValue, LiveStage()) * k
                                                       : static_cast<double>(chart.RewardValue) * k;
  // A reward of no type keeps its table value, without the ad factor.
  if (chart.RewardType == RewardType::None) amount = chart.RewardValue;
  RewardPayment::Pay(chart.RewardType, amount);
  Finish(chart.RewardType, amount);
}

void DialogAdReward::SendReward(const QuestChart& chart, bool isAd) {
  if (IsClosed()) return;
  // The factor applies to the rounded amount: 12.5 becomes 12 and then 24, not 25. The bonus is
  // thus exactly twice the figure shown, as long as stage and stats have not changed since.
  double amount = QuestAmount(chart) * (isAd ? kQuestBonus : 1);
  if (chart.RewardType == RewardType::None) amount = chart.RewardValue;
  RewardPayment::Pay(chart.RewardType, amount);
  Finish(chart.RewardType, amount);
}

engine::Routine DialogAdReward::GetSuppliesReward(bool isAd) {
  // Waiting a frame moves the payment out of the ad callback that started this routine.
  co_await engine::NextFrame{};
  if (suppliesChart) SendReward(*suppliesChart, isAd);
}

engine::Routine DialogAdReward::GetQuestReward(bool isAd) {
  co_await engine::NextFrame{};
  // Pays from the copy stored by OpenDialog, and does nothing if no quest was opened.
  if (questChart) SendReward(*questChart, isAd);
}

void DialogAdReward::OnDisable() { _Dialog.Reset(); }
