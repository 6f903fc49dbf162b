/*
 * Works out the gold for the time away and pays it once, single or doubled. OpenDialog writes the
 * fixed texts and shows the dialog, then SetOfflineTime computes the amounts and wires the
 * buttons, or closes the dialog when there is nothing to pay. The plain button pays at once; the
 * ad button goes through RewardPayment::ShowBonusAd, ShowAdReward and GetAdReward. Both lock the
 * pair of buttons first and close the dialog after paying.
 */
#include "screens/reward/DialogOfflineReward.h"

#include <cmath>

#include "data/clock/TimeManager.h"
#include "data/constants/ConstantData.h"
#include "data/localisation/LanguageManager.h"
#include "data/records/PlayerData.h"
#include "data/stat/PlayerStat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/format/ExtensionMethods.h"
#include "foundation/text/TextForm.h"
#include "screens/dialog/DialogManager.h"
#include "screens/reward/RewardIcon.h"
#include "screens/reward/RewardPayment.h"
#include "shell/sound/SoundManager.h"

namespace {
// Only a time away longer than this earns gold.
constexpr double kShortestPaidMinutes = 1.0;

std::string Str(std::string_view key) { return LanguageManager::Ins()->SetString(key); }

void PlayButton() {
  if (auto* sound = SoundManager::Ins()) sound->PlaySFX("se_button_2");
}

void PayGold(double amount) {
  RewardPayment::Pay(RewardType::Gold, amount);
  if (auto* dialogs = DialogManager::Ins()) dialogs->OpenReceiveReward(RewardType::Gold, amount);
}
}  // namespace

void DialogOfflineReward::OpenDialog() {
  const PlayerStat* stat = RewardPayment::LiveStat();
  // Without a live stat sheet the base limit fills the description; 150 minutes are passed to the
  // text as 2 and 30.
  const int32_t limit = stat ? stat->OfflineRewardLimitMin : PlayerStat::kBaseOfflineRewardLimitMin;
  TitleText->text = Str("title_popup_offline_reward");
  OfflineRewardDesc->text = CompositeFormat(Str("desc_popup_offline_reward"), {limit / 60, limit % 60});
  // A value of -1 leaves the icon's amount empty; RewardDesc tells the gold instead.
  RewardIcon->SetIcon(RewardType::Gold, -1, RewardValueShowType::CalcValue);
  GetBtnText->text = Str("Get");
  AdGetBtnText->text = Str("Get_2x");
  Show(false, false);
  _Dialog = this;
  // This comes after Show because it may close the dialog again at once.
  SetOfflineTime();
}

void DialogOfflineReward::SetButtons(bool interactable) {
  if (GetBtn) GetBtn->interactable = interactable;
  if (AdGetBtn) AdGetBtn->interactable = interactable;
}

void DialogOfflineReward::SetOfflineTime() {
  const PlayerData* player = RewardPayment::LivePlayer();
  const PlayerStat* stat = RewardPayment::LiveStat();
  if (!player || !stat) {
    CloseDialog(false);
    return;
  }
  double minutes = (TimeManager::Now() - player->OfflineStartTime) / 60.0;
  // The negated test also closes on a negative time, as when the clock was set back, and on NaN.
  if (!(minutes > kShortestPaidMinutes)) {
    CloseDialog(false);
    return;
  }
  const double limit = stat->OfflineRewardLimitMin;
  if (minutes > limit) minutes = limit;
  // The text shows whole minutes, 135.8 as 2 and 15, while the gold is worked out from the
  // unrounded time.
  const int64_t wholeMinutes = static_cast<int64_t>(minutes);
  OfflineTimeText->text = CompositeFormat(Str("time_popup_offline_reward"), {wholeMinutes / 60, wholeMinutes % 60});

  rewardValue = ConstantData::GetGoldFromOfflineTime(minutes, player->Stage);
  // OfflineRewardAdd is a percentage: 1000 gold with an addition of 20 gives about 200 more, kept
  // apart so the text can show both.
  addRewardValue = rewardValue * static_cast<double>(stat->OfflineRewardAdd / 100.0f);
  if (addRewardValue > 0)
    RewardDesc->text = CompositeFormat(Str("offline_reward"), {ExtensionMethods::ToCurrencyString(rewardValue),
                                                               ExtensionMethods::ToCurrencyString(addRewardValue)});
  else
    RewardDesc->text = CompositeFormat(Str("offline_reward_no_add"), {ExtensionMethods::ToCurrencyString(rewardValue)});

  engine::Ref<DialogOfflineReward> self = this;
  GetBtn->onClick.RemoveAll();
  GetBtn->onClick.Add([self] {
    PlayButton();
    if (!self || self->IsClosed() || !self->GetBtn->interactable) return;
    self->SetButtons(false);
    PayGold(self->rewardValue + self->addRewardValue);
    self->CloseDialog(false);
  });
  AdGetBtn->onClick.RemoveAll();
  AdGetBtn->onClick.Add([self] {
    PlayButton();
    if (!self || self->IsClosed() || !self->AdGetBtn->interactable) return;
    self->SetButtons(false);
    // Copies are taken because ShowAdReward doubles them in place; a plain claim or another ad
    // after a refused one still starts from the single amounts.
    self->resultValue = self->rewardValue;
    self->resultAddValue = self->addRewardValue;
    RewardPayment::ShowBonusAd(
        self.Get(), AdType::OfflineReward, [self] { if (self) self->StartCoroutine(self->ShowAdReward()); },
        [self] { if (self) self->SetButtons(true); });
  });
}

engine::Routine DialogOfflineReward::ShowAdReward() {
  co_await engine::NextFrame{};
  // 1000 gold and an addition of 200 become 2000 and 400, so 2400 is paid.
  resultValue *= 2;
  resultAddValue *= 2;
  GetAdReward(resultValue, resultAddValue);
}

void DialogOfflineReward::GetAdReward(double value, double addValue) {
  // A dialog that closed during the one-frame wait pays nothing.
  if (IsClosed()) return;
  PayGold(value + addValue);
  CloseDialog(false);
}

void DialogOfflineReward::OnDisable() { _Dialog.Reset(); }
