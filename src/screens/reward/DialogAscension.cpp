/*
 * Offers an ascension and starts it from one of two buttons. OpenDialog decides once whether the
 * stage is high enough and hands that answer to SetReward, which writes the texts, and to
 * SetAscensionBtn, which shows the buttons and wires their clicks. The plain button goes straight
 * to Ascend; the ad button gets there through RewardPayment::ShowBonusAd and the GetAdReward
 * coroutine. A click locks both buttons first, so the two paths cannot run side by side.
 */
#include "screens/reward/DialogAscension.h"

#include "battle/StageManager.h"
#include "data/constants/ConstantData.h"
#include "data/localisation/LanguageManager.h"
#include "data/records/PlayerData.h"
#include "data/stat/PlayerStat.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/format/ExtensionMethods.h"
#include "foundation/text/TextForm.h"
#include "screens/reward/RewardPayment.h"
#include "shell/sound/SoundManager.h"

namespace {
std::string Str(std::string_view key) { return LanguageManager::Ins()->SetString(key); }

void PlayButton() {
  if (auto* sound = SoundManager::Ins()) sound->PlaySFX("se_button_2");
}
}  // namespace

void DialogAscension::OpenDialog() {
  Title->text = Str("Ascension");
  Desc->text = Str("popup_ascension_desc");
  RewardTitle->text = Str("popup_ascension_reward_title");
  const PlayerData* player = RewardPayment::LivePlayer();
  // Without a live player the dialog takes the same form as below the required stage; the required
  // stage itself already counts.
  const bool possible = player && player->Stage >= ConstantData::PossibleAscensionStage;
  SetReward(possible);
  SetAscensionBtn(possible);
  Show(true, true);
  _Dialog = this;
}

void DialogAscension::SetReward(bool isPossibleAscension) {
  const PlayerData* player = RewardPayment::LivePlayer();
  const PlayerStat* stat = RewardPayment::LiveStat();
  if (!isPossibleAscension || !player || !stat) {
    RewardAmount->text = "???";
    StartStageDesc->text =
        CompositeFormat(Str("popup_ascension_cant_ascension_desc"), {ConstantData::PossibleAscensionStage});
    return;
  }
  StartStageDesc->text = CompositeFormat(Str("popup_ascension_start_stage_desc"), {stat->StartStage});
  const double m = ConstantData::GetAscensionMagicite(player->Stage);
  // AscensionReward is a percentage: with m = 200 and a reward of 25, b is 200 * 0.25 = 50 and
  // follows in brackets. At 0 the brackets are left out.
  const double b = m * static_cast<double>(stat->AscensionReward / 100.0f);
  RewardAmount->text = ExtensionMethods::ToCurrencyString(m);
  if (b > 0) RewardAmount->text += "(+" + ExtensionMethods::ToCurrencyString(b) + ")";
}

void DialogAscension::SetButtons(bool interactable) {
  if (AscensionBtn) AscensionBtn->interactable = interactable;
  if (AdAscensionBtn) AdAscensionBtn->interactable = interactable;
}

void DialogAscension::SetAscensionBtn(bool isPossibleAscension) {
  AscensionBtn->gameObject()->SetActive(isPossibleAscension);
  AdAscensionBtn->gameObject()->SetActive(isPossibleAscension);
  if (!isPossibleAscension) return;
  AscensionBtnText->text = Str("Ascension");
  AdAscensionBtnText->text = Str("btn_ad_ascension");
  AdAscensionBtnRewardText->text = Str("btn_ad_ascension_reward");
  engine::Ref<DialogAscension> self = this;
  // Handlers from an earlier opening go first; otherwise one click would run several of them.
  AscensionBtn->onClick.RemoveAll();
  AscensionBtn->onClick.Add([self] {
    PlayButton();
    // A click that arrives after closing or while the button is locked does nothing beyond the
    // sound.
    if (!self || self->IsClosed() || !self->AscensionBtn->interactable) return;
    self->SetButtons(false);
    self->Ascend(false);
  });
  AdAscensionBtn->onClick.RemoveAll();
  AdAscensionBtn->onClick.Add([self] {
    PlayButton();
    if (!self || self->IsClosed() || !self->AdAscensionBtn->interactable) return;
    self->SetButtons(false);
    // The buttons stay locked while the ad runs and come back only when it is refused.
    RewardPayment::ShowBonusAd(
        self.Get(), AdType::AscensionReward, [self] { if (self) self->StartCoroutine(self->GetAdReward()); },
        [self] { if (self) self->SetButtons(true); });
  });
}

void DialogAscension::Ascend(bool isAdAscension) {
  // The ad path arrives here a frame after its callback, so the dialog may have closed in between.
  if (IsClosed()) return;
  if (StageManager* stage = StageManager::Ins()) stage->StartAscension(isAdAscension);
  CloseDialog(true);
}

engine::Routine DialogAscension::GetAdReward() {
  co_await engine::NextFrame{};
  Ascend(true);
}

void DialogAscension::OnDisable() { _Dialog.Reset(); }
