/*
 * Links the sound and damage-text switches to the live player record. OpenDialog sets each switch
 * from the record, applies the volumes and then wires the handlers, which write a change to the
 * record and update the volume. The volumes are read from the switches, not from the record, so
 * they also work when no player is live. A further button only requests a leaderboard and logs it.
 */
#include "screens/settings/DialogSetting.h"

#include "data/localisation/LanguageManager.h"
#include "data/records/PlayerData.h"
#include "data/records/StageHub.h"
#include "engine/device/Settings.h"
#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/text/TextForm.h"
#include "shell/platform/GamePlatformBinder.h"
#include "shell/platform/GamePlatformIds.h"
#include "shell/sound/SoundManager.h"

namespace {
PlayerData* LivePlayer() {
  StageHub* hub = StageHub::Current();
  return hub ? hub->LivePlayerData() : nullptr;
}
}  // namespace

void DialogSetting::OpenDialog() {
  auto* lang = LanguageManager::Ins();
  if (Title) Title->text = lang->SetString("Setting");
  if (BgmText) BgmText->text = lang->SetString("BGM");
  if (SfxText) SfxText->text = lang->SetString("SFX");
  if (DmgText) DmgText->text = lang->SetString("DmgText");
  if (VelmorinBtnText) VelmorinBtnText->text = engine::Settings::Current().artistUrl;
  if (VelmorinDesc) VelmorinDesc->text = lang->SetString("desc_velmorin");

  PlayerData* player = LivePlayer();
  if (!player) engine::Debug::LogWarning("DialogSetting: no live player record; the switches show on");
  // The switches are set without notifying, so handlers left from an earlier opening do not run
  // and write to the record.
  if (BgmToggle) BgmToggle->SetIsOnWithoutNotify(player ? player->OnBGM : true);
  if (SfxToggle) SfxToggle->SetIsOnWithoutNotify(player ? player->OnSFX : true);
  if (DmgTextToggle) DmgTextToggle->SetIsOnWithoutNotify(player ? player->OnDmgText : true);
  // Since the silent change raised no event, the volumes have to be applied by hand.
  SetBGM();
  SetSFX();

  const engine::Ref<DialogSetting> self(this);
  if (BgmToggle) {
    // The dialog can be opened again, and without this each opening would add another handler.
    BgmToggle->onValueChanged.RemoveAll();
    BgmToggle->onValueChanged.Add([self](bool on) {
      // The record is looked up again at the time of the change, because the pointer from
      // OpenDialog may no longer be the live one.
      if (PlayerData* p = LivePlayer()) p->SetBGM(on);
      if (self) self->SetBGM();
    });
  }
  if (SfxToggle) {
    SfxToggle->onValueChanged.RemoveAll();
    SfxToggle->onValueChanged.Add([self](bool on) {
      if (PlayerData* p = LivePlayer()) p->SetSFX(on);
      if (self) self->SetSFX();
    });
  }
  if (DmgTextToggle) {
    DmgTextToggle->onValueChanged.RemoveAll();
    // This switch has no volume to update, so the handler needs no reference to the dialog.
    DmgTextToggle->onValueChanged.Add([](bool on) {
      if (PlayerData* p = LivePlayer()) p->SetDmgText(on);
    });
  }
  if (VelmorinBtn) {
    VelmorinBtn->onClick.RemoveAll();
    VelmorinBtn->onClick.Add([] { LogRanks(); });
  }
  Show(true, true);
}

void DialogSetting::SetBGM() {
  auto* sound = SoundManager::Ins();
  // Without a sound manager or a switch the volume stays as it is.
  if (sound && BgmToggle) sound->changeBGMVolume(BgmToggle->isOn() ? 1.0f : 0.0f);
}

void DialogSetting::SetSFX() {
  auto* sound = SoundManager::Ins();
  if (sound && SfxToggle) sound->changeSFXVolume(SfxToggle->isOn() ? 1.0f : 0.0f);
}

// The answer comes through a callback that captures nothing, so it does not depend on the dialog
// still being open. It logs the success flag first and then one line per score.
void DialogSetting::LogRanks() {
  GamePlatformBinder::Inst().LoadCustomLeaderboardArray(
      GamePlatformIds::leaderboard_top_stage(), 10, services::LeaderboardStart::TopScores,
      services::LeaderboardTimeSpan::AllTime, [](bool success, const services::LeaderboardScoreData& data) {
        std::string log = "랭크 정보\n" + CompositeFormat("{0}\n", {success});
        for (const auto& score : data.scores)
          log += CompositeFormat("{0}, {1}, {2}, {3}, {4}\n",
                                 {1, score.rank, score.value, score.userId, score.date.ToString()});
        engine::Debug::Log(log);
      });
}
