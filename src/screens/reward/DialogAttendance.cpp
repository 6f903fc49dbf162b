/*
 * Shows the check-in track and pays the next day's reward when the time rule allows it. OpenDialog
 * fills the bar, the icons and the button from the live player record; SetClaimBtn then either
 * enables the button or starts a countdown coroutine, which calls SetClaimBtn again once the wait
 * is over. Claim pays first, advances the record and then redraws the same three parts. The
 * countdown handle cClaimBtnSeq is shared by the button methods and the coroutine.
 */
#include "screens/reward/DialogAttendance.h"

#include <cmath>
#include <string>

#include "data/clock/TimeManager.h"
#include "data/constants/ConstantData.h"
#include "data/localisation/LanguageManager.h"
#include "data/records/PlayerData.h"
#include "data/tables/CsvData.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/dialog/DialogManager.h"
#include "screens/reward/RewardIcon.h"
#include "screens/reward/RewardPayment.h"

namespace {
std::string Str(std::string_view key) { return LanguageManager::Ins()->SetString(key); }

// Pads to two digits for the countdown: 7 gives "07", 12 stays "12".
std::string TwoDigits(int64_t v) { return (v <= 9 ? "0" : "") + std::to_string(v); }

// The day's row, or null (logged) when the table lacks it.
const AttendanceChart* Day(int dayNo) { return CsvData::Ins()->AttendanceChart.Find(std::to_string(dayNo)); }
}  // namespace

void DialogAttendance::OpenDialog() {
  TitleText->text = Str("title_popup_attendance");
  DescText->text = Str("desc_popup_attendance");
  SetProgressBar();
  SetRewards(false);
  engine::Ref<DialogAttendance> self = this;
  ClaimBtn->onClick.RemoveAll();
  ClaimBtn->onClick.Add([self] {
    if (self) self->Claim();
  });
  ClaimBtnText->text = Str("Claim");
  SetClaimBtn();
  Show(true, false);
}

void DialogAttendance::SetProgressBar() {
  const PlayerData* player = RewardPayment::LivePlayer();
  if (!player) return;
  LvText->text = std::to_string(player->CheckLv);
  ExpText->text = std::to_string(player->CheckCount) + "/" + std::to_string(kDaysPerLevel);
  // The cast makes this a float division: 3 of 15 days fill 0.2 of the bar.
  ExpFill->fillAmount = static_cast<float>(player->CheckCount) / kDaysPerLevel;
}

void DialogAttendance::SetRewards(bool isInit) {
  const PlayerData* player = RewardPayment::LivePlayer();
  if (!player) return;
  for (size_t i = 0; i < RewardIcons.size(); ++i) {
    ::RewardIcon* icon = RewardIcons[i].Get();
    if (!icon) continue;
    if (const AttendanceChart* row = Day(static_cast<int>(i) + 1))
      icon->SetIcon(*row, player->CheckLv);
    else
      engine::Debug::LogError("DialogAttendance: the attendance table has no day " + std::to_string(i + 1));
    // CheckCount is the number of days already claimed and day counts from 0, so at 3 the icons of
    // days 1 to 3 are checked and day 4 is framed as the next.
    const int day = static_cast<int>(i);
    if (day < player->CheckCount) {
      icon->CheckOn();
      icon->SelectedFrameOff();
    } else if (day == player->CheckCount) {
      icon->SelectedFrameOn();
    }
  }
  // The loop above never takes a check mark off, so once the count has wrapped the old marks are
  // cleared here.
  if (isInit) InitReward();
}

void DialogAttendance::InitReward() {
  for (const auto& ref : RewardIcons)
    if (::RewardIcon* icon = ref.Get()) {
      icon->CheckOff();
      icon->SelectedFrameOff();
    }
}

bool DialogAttendance::CheckCanClaim() const {
  const PlayerData* player = RewardPayment::LivePlayer();
  return player && TimeManager::Now() - player->CheckStartTime >= ConstantData::CheckClaimPossibleSec;
}

bool DialogAttendance::CanClaim() const {
  const PlayerData* player = RewardPayment::LivePlayer();
  if (!player) return false;
  // Only level 1 with no check-ins skips the wait; a count of 0 at a later level still has to pass
  // the time rule.
  return (player->CheckLv == 1 && player->CheckCount == 0) || CheckCanClaim();
}

void DialogAttendance::SetClaimBtn() {
  if (CanClaim())
    ClaimBtnOn();
  else
    ClaimBtnOff();
}

void DialogAttendance::ClaimBtnOn() {
  if (cClaimBtnSeq.valid()) StopCoroutine(cClaimBtnSeq);
  cClaimBtnSeq = {};
  ClaimBtn->interactable = true;
  ClaimTimeText->gameObject()->SetActive(false);
}

void DialogAttendance::ClaimBtnOff() {
  ClaimBtn->interactable = false;
  ClaimTimeText->gameObject()->SetActive(true);
  // An older countdown is stopped first so that two never write the text at once.
  if (cClaimBtnSeq.valid()) StopCoroutine(cClaimBtnSeq);
  cClaimBtnSeq = StartCoroutine(ClaimBtnSequence());
}

engine::Routine DialogAttendance::ClaimBtnSequence() {
  for (;;) {
    const PlayerData* player = RewardPayment::LivePlayer();
    if (!player) co_return;
    if (CheckCanClaim()) {
      // The handle is cleared before SetClaimBtn, because ClaimBtnOn would otherwise stop the very
      // coroutine that is calling it.
      cClaimBtnSeq = {};
      SetClaimBtn();
      co_return;
    }
    const double since = TimeManager::Now() - player->CheckStartTime;
    // With a wait of 22 hours (79200 s) and 100.7 s gone, left is 79200 - 100 = 79100, which reads
    // 21:58:20.
    const int64_t left = ConstantData::CheckClaimPossibleSec - static_cast<int64_t>(std::trunc(since));
    ClaimTimeText->text = TwoDigits(left / 3600) + ":" + TwoDigits((left % 3600) / 60) + ":" + TwoDigits(left % 60);
    co_await engine::NextFrame{};
  }
}

void DialogAttendance::Claim() {
  PlayerData* player = RewardPayment::LivePlayer();
  // The rule is checked again here: a claim is paid only when it is due.
  if (!player || !CanClaim()) {
    SetClaimBtn();
    return;
  }
  // With 3 days claimed the next row is day 4. A missing row ends the claim before anything is
  // paid or counted.
  const AttendanceChart* row = Day(player->CheckCount + 1);
  if (!row) {
    engine::Debug::LogError("DialogAttendance: the attendance table has no day " + std::to_string(player->CheckCount + 1));
    return;
  }
  double amount = row->GetAmount(player->CheckLv);
  // A gold day reads as minutes of play, like the quest rewards.
  if (row->RewardType == RewardType::Gold)
    amount = ConstantData::GetGoldFromTime(static_cast<float>(amount), player->Stage);
  if (row->RewardType != RewardType::None) {
    RewardPayment::Pay(row->RewardType, amount);
    if (auto* dialogs = DialogManager::Ins()) dialogs->OpenReceiveReward(row->RewardType, amount);
  }
  // The count moves only now, since the row and the amount above depend on the old count and
  // level. A day of kind None pays nothing but is still counted.
  const bool wrapped = player->IncCheckCount();
  SetProgressBar();
  SetRewards(wrapped);
  SetClaimBtn();
}
