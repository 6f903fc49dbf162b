/*
 * Draws one quest row and moves it through its three states: waiting, running and finished. SetBar
 * looks up the quest's table row, fills in the fixed parts and leaves the state to
 * SetDispatchInfo, which shows the matching widgets and wires their button. For a running quest it
 * starts TimeProgress, which calls SetBar again once the record reports completion, so the row
 * changes state without the board. The button handlers read the quest from data at the time of the
 * tap.
 */
#include "screens/quest/QuestBar.h"

#include <cmath>
#include <string>

#include "data/clock/TimeManager.h"
#include "data/localisation/LanguageManager.h"
#include "data/records/PlayerRecords.h"
#include "data/stat/PlayerStat.h"
#include "data/tables/CsvData.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "screens/dialog/DialogManager.h"
#include "screens/quest/DialogQuest.h"
#include "screens/quest/QuestManager.h"
#include "screens/reward/RewardIcon.h"
#include "screens/reward/RewardPayment.h"
#include "shell/sound/SoundManager.h"

namespace {
std::string Str(std::string_view key) { return LanguageManager::Ins()->SetString(key); }

std::string TwoDigits(int64_t v) { return (v <= 9 ? "0" : "") + std::to_string(v); }

void PlayButton() {
  if (auto* sound = SoundManager::Ins()) sound->PlaySFX("se_button_2");
}

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

// For components: the game object that carries the component is switched, not the component
// itself.
template <typename T>
void Show(const engine::Ref<T>& c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
}  // namespace

// 3725 seconds give "01:02:05", and 360000 give "100:00:00".
std::string QuestBar::Clock(int64_t seconds) {
  return TwoDigits(seconds / 3600) + ":" + TwoDigits((seconds % 3600) / 60) + ":" + TwoDigits(seconds % 60);
}

// A null quest only clears data and leaves the widgets as they are. A quest missing from the table
// is logged, and the row keeps its earlier look.
void QuestBar::SetBar(QuestData* quest) {
  data = quest;
  if (!quest) return;
  const QuestChart* chart = CsvData::Ins()->QuestChart.Find(quest->Id);
  if (!chart) {
    engine::Debug::LogError("QuestBar: quest " + quest->Id + " is not in the quest table");
    return;
  }
  if (Name) Name->text = Str(chart->Name);
  if (RewardIcon) RewardIcon->SetIcon(*chart);
  SetStars(*chart);
  SetDispatchInfo(quest, *chart);
  if (AchieveBtnText) AchieveBtnText->text = Str("Achieve");
  if (DispatchBtnText) DispatchBtnText->text = Str("Dispatch");
}

void QuestBar::SetStars(const QuestChart& chart) {
  auto* atlas = engine::SpriteAtlas::Get("Sprites/Icons");
  // The unlit look is restored too, so a row refilled with a lower quest shows its own level.
  for (size_t i = 0; i < Stars.size(); ++i)
    if (Stars[i]) Stars[i]->sprite = atlas->GetSprite(static_cast<int>(i) < chart.Lv ? "Star_On" : "Star_Off");
}

void QuestBar::SetDispatchInfo(QuestData* quest, const QuestChart& chart) {
  // Rows are refilled with other quests, so a countdown left from the previous one must end before
  // it writes into this row.
  StopAllCoroutines();
  const PlayerStat* stat = RewardPayment::LiveStat();
  // The player's QuestTime stat enters the duration, both for the text and for the countdown;
  // without a stat it counts as 0.
  const int duration = chart.GetDurationMin(stat ? stat->QuestTime : 0.0f);
  engine::Ref<QuestBar> self = this;
  if (!quest->IsDiapatch) {
    Show(QuestProgressBar, false);
    Show(QuestTimeText, true);
    // The duration is in minutes: 90 is shown as 1 hour and 30 minutes.
    if (QuestTimeText)
      QuestTimeText->text = Str("QuestTime") + ": " + std::to_string(duration / 60) + Str("Hour") + " " +
                            std::to_string(duration % 60) + Str("Minute");
    Show(AchieveBtn, false);
    Show(DisPatchBtn, true);
    if (DisPatchBtn) {
      // The row is set many times, so the old handler goes first; otherwise one tap would open the
      // quest once per refill.
      DisPatchBtn->onClick.RemoveAll();
      DisPatchBtn->onClick.Add([self] {
        PlayButton();
        if (self && self->data) DialogManager::Ins()->OpenQuestInfo(self->data);
      });
    }
  } else if (!quest->IsComplete) {
    Show(QuestProgressBar, true);
    Show(QuestTimeText, false);
    Show(AchieveBtn, false);
    Show(DisPatchBtn, false);
    // The time already passed is taken from the stored start time, so a board opened later resumes
    // the countdown at the right place.
    StartCoroutine(TimeProgress(duration, TimeManager::Now() - quest->StartTime));
  } else {
    Show(QuestTimeText, false);
    Show(QuestProgressBar, false);
    Show(DisPatchBtn, false);
    Show(AchieveBtn, true);
    if (AchieveBtn) {
      AchieveBtn->onClick.RemoveAll();
      AchieveBtn->onClick.Add([self] {
        PlayButton();
        if (!self || !self->data) return;
        if (QuestManager* quests = QuestManager::Ins())
          quests->ClearQuest(self->data);
        else
          engine::Debug::LogError("QuestBar: no quest manager in this scene");
        // Rows follow the order of the quest list, so the whole board is redrawn after a claim,
        // not just this row.
        if (DialogQuest* board = DialogQuest::_Dialog.Get()) board->SetQuests();
      });
    }
  }
}

engine::Routine QuestBar::TimeProgress(int totalMin, double progressSec) {
  const double totalSec = static_cast<double>(totalMin) * 60;
  // A 30-minute quest 600.4 s in has 1199.6 s left, rounded to 1200, and the bar starts at 600 /
  // 1800, a third full. If the time is already over, the loop is skipped.
  double left = std::nearbyint(totalSec - progressSec);
  while (left > 0) {
    if (QuestProgressText) QuestProgressText->text = Clock(static_cast<int64_t>(left));
    if (QuestProgressBarFill) QuestProgressBarFill->fillAmount = static_cast<float>((totalSec - left) / totalSec);
    // The unscaled step is needed because the open board holds the time scale at zero, where
    // scaled time would not move.
    left -= engine::Time::unscaledDeltaTime;
    co_await engine::NextFrame{};
  }
  // The countdown adds up frame times and may drift from the game clock, so reaching zero does not
  // finish the quest. The record is asked each frame until it says so; while data is null the
  // routine just waits.
  for (;;) {
    if (data) {
      data->CheckCompelete();
      if (data->IsComplete) {
        SetBar(data);
        co_return;
      }
    }
    co_await engine::NextFrame{};
  }
}
