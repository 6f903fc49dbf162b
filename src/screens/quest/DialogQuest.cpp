/*
 * Runs the quest board: it fills the rows from the live player record, shows the quest level, and
 * times the refresh button. OpenDialog draws everything once and wires the button. SetResetBtn
 * then picks between a ready button and a running countdown, and the countdown calls SetResetBtn
 * again when the wait is over. A tap starts ResetQuest, which restarts the wait, has QuestManager
 * renew the quests and redraws the rows.
 */
#include "screens/quest/DialogQuest.h"

#include <cmath>
#include <string>

#include "battle/StageManager.h"
#include "data/clock/TimeManager.h"
#include "data/constants/ConstantData.h"
#include "data/localisation/LanguageManager.h"
#include "data/records/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/bars/PlayerUi.h"
#include "screens/main/MainScreens.h"
#include "screens/quest/QuestBar.h"
#include "screens/quest/QuestManager.h"
#include "screens/reward/RewardPayment.h"
#include "shell/sound/SoundManager.h"

namespace {
std::string Str(std::string_view key) { return LanguageManager::Ins()->SetString(key); }

std::string TwoDigits(int64_t v) { return (v <= 9 ? "0" : "") + std::to_string(v); }

double SinceReset(const PlayerData& player) { return TimeManager::Now() - player.QuestResetStartTime; }
}  // namespace

void DialogQuest::OpenDialog() {
  // Completion is brought up to date before the rows are drawn, since each row picks its buttons
  // from the quest's state.
  if (PlayerData* player = RewardPayment::LivePlayer()) player->CheckAllQuestComplete();
  Title->text = Str("popup_quest_title");
  Desc->text = Str("popup_quest_desc");
  ResetBtnText->text = Str("Refresh");
  SetQuests();
  SetPlayerLv();
  engine::Ref<DialogQuest> self = this;
  ResetBtn->onClick.RemoveAll();
  ResetBtn->onClick.Add([self] {
    if (auto* sound = SoundManager::Ins()) sound->PlaySFX("se_button_2");
    if (!self || !self->ResetBtn->interactable) return;
    // One refresh per tap: the button is off until the refresh has run.
    self->ResetBtn->interactable = false;
    self->StartCoroutine(self->ResetQuest());
  });
  SetResetBtn();
  Show(true, true);
  _Dialog = this;
}

// Rows and quests are paired by index. With 3 quests and 5 rows, the last two rows are hidden;
// without a live player all of them are. Quests beyond the last row are not shown.
void DialogQuest::SetQuests() {
  const PlayerData* player = RewardPayment::LivePlayer();
  for (size_t i = 0; i < QuestBars.size(); ++i) {
    QuestBar* bar = QuestBars[i].Get();
    if (!bar) continue;
    const bool shown = player && i < player->Quests.size();
    bar->gameObject()->SetActive(shown);
    if (shown) bar->SetBar(player->Quests[i].get());
  }
}

void DialogQuest::SetPlayerLv() {
  const PlayerData* player = RewardPayment::LivePlayer();
  if (!player) return;
  QuestPlayerLv->text = std::to_string(player->QuestLv);
  // A level outside the range below the top one shows a full bar. This also keeps the table index
  // underneath from going below zero.
  if (player->QuestLv >= QuestManager::kTopQuestLv || player->QuestLv < 1) {
    QuestPlayerLvFill->fillAmount = 1;
    QuestPlayerLvCount->text = "MAX";
    return;
  }
  // The table starts at level 1, so level 1 reads entry 0. With 3 clears of a needed 12 the bar
  // fills to 0.25 and the text is "3/12".
  const int need = ConstantData::QuestLvPerClearCount[static_cast<size_t>(player->QuestLv - 1)];
  QuestPlayerLvFill->fillAmount = static_cast<float>(player->ClearQuestCount) / static_cast<float>(need);
  QuestPlayerLvCount->text = std::to_string(player->ClearQuestCount) + "/" + std::to_string(need);
}

bool DialogQuest::CheckCanReset() const {
  const PlayerData* player = RewardPayment::LivePlayer();
  return player && SinceReset(*player) >= ConstantData::QuestResetPossibleSec;
}

void DialogQuest::SetResetBtn() {
  // A countdown still running is stopped first, so two never write the same text.
  if (cResetBtnSeq.valid()) StopCoroutine(cResetBtnSeq);
  cResetBtnSeq = {};
  if (CheckCanReset()) {
    ResetBtnTimeText->gameObject()->SetActive(false);
    ResetBtn->interactable = true;
    return;
  }
  ResetBtnTimeText->gameObject()->SetActive(true);
  ResetBtn->interactable = false;
  cResetBtnSeq = StartCoroutine(ResetBtnSequence());
}

// Rewrites the time left each frame and ends by itself when the wait is over or the player record
// is gone.
engine::Routine DialogQuest::ResetBtnSequence() {
  for (;;) {
    const PlayerData* player = RewardPayment::LivePlayer();
    if (!player) co_return;
    if (CheckCanReset()) {
      // The handle is cleared before SetResetBtn, which would otherwise stop the very routine that
      // is calling it.
      cResetBtnSeq = {};
      SetResetBtn();
      co_return;
    }
    // Elapsed time is cut to whole seconds, so the display never runs ahead: with a wait of 180 s
    // and 50.7 s gone, 130 s are left and the text is "02:10".
    const int64_t left = ConstantData::QuestResetPossibleSec - static_cast<int64_t>(std::trunc(SinceReset(*player)));
    ResetBtnTimeText->text = TwoDigits((left % 3600) / 60) + ":" + TwoDigits(left % 60);
    co_await engine::NextFrame{};
  }
}

engine::Routine DialogQuest::ResetQuest() {
  co_await engine::NextFrame{};
  PlayerData* player = RewardPayment::LivePlayer();
  // The cool-down is checked again when the refresh runs.
  if (!player || !CheckCanReset()) {
    // The tap switched the button off, so a refused refresh must set it again from the clock.
    SetResetBtn();
    co_return;
  }
  // The new start time is set before SetResetBtn, because that call reads it to decide whether to
  // start the countdown.
  player->SetQuestResetTime();
  SetResetBtn();
  if (QuestManager* quests = QuestManager::Ins())
    quests->ResetQuest();
  else
    engine::Debug::LogError("DialogQuest: no quest manager in this scene");
  SetQuests();
  // Time must stay stopped while the board is open, so the scale is put back to zero after the
  // refresh.
  engine::Time::timeScale = 0;
}

void DialogQuest::OnDisable() {
  // The quest mark on the main screen's player bar is updated only where a stage manager exists.
  if (StageManager::Ins())
    if (auto* screens = engine::FindObjectOfType<MainScreens>())
      if (::PlayerUi* bar = screens->PlayerUi.Get()) bar->SetQuestNotify();
  _Dialog.Reset();
}
