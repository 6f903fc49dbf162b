/*
 * Builds the floor rows, then shows the tickets either as a plain count or with a running
 * countdown. OpenDialog starts the countdown when tickets are short of the maximum. The coroutine
 * recomputes the remaining time from the record's charge start on each pass instead of counting
 * down a number of its own, so a late tick causes no drift.
 */
#include "screens/dungeon/DialogDungeon.h"

#include <algorithm>
#include <cmath>

#include "data/clock/TimeManager.h"
#include "data/constants/ConstantData.h"
#include "data/localisation/LanguageManager.h"
#include "data/records/DungeonSaveData.h"
#include "data/records/StageHub.h"
#include "data/tables/CsvData.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "screens/dungeon/DungeonBar.h"

namespace {

std::string TwoDigits(long long v) { return (v <= 9 ? "0" : "") + std::to_string(v); }

// Seconds since the recharge started on the game clock; a start in the clock's future counts none.
double Elapsed(const DungeonSaveData& dungeon) {
  return std::max(0.0, TimeManager::Now() - dungeon.TicketChargeStartTime);
}

}  // namespace

DungeonSaveData* DialogDungeon::LiveDungeon() {
  StageHub* hub = StageHub::Current();
  return hub ? hub->LiveDungeonData() : nullptr;
}

std::string DialogDungeon::TicketText(int count) {
  return std::to_string(count) + " / " + std::to_string(ConstantData::DungeonEnterMaxTicketCount);
}

// For 10747 seconds: 10747 / 3600 gives 2 hours, the remaining 3547 / 60 gives 59 minutes, and 7
// seconds are left.
std::string DialogDungeon::TicketText(int count, long long secondsLeft) {
  const long long hours = secondsLeft / 3600;
  const long long minutes = (secondsLeft % 3600) / 60;
  const long long seconds = secondsLeft % 60;
  return TicketText(count) + " (" + "0" + std::to_string(hours) + ":" + TwoDigits(minutes) + ":" +
         TwoDigits(seconds) + ")";
}

void DialogDungeon::OpenDialog() {
  LanguageManager* language = LanguageManager::Ins();
  if (TitleText) TitleText->text = language->SetString("Dungeon");
  if (DescText) DescText->text = language->SetString("desc_popup_dungeon");
  for (const auto& [id, row] : CsvData::Ins()->DungeonChart) {
    auto* go = engine::Resources::Instantiate("Prefabs/Bars/DungeonBar", DungeonBarTrf.Get());
    // A row that cannot be instantiated is skipped and the other floors still appear.
    if (!go) continue;
    if (auto* bar = go->GetComponent<DungeonBar>()) bar->SetBar(row);
  }
  if (const DungeonSaveData* dungeon = LiveDungeon()) {
    if (dungeon->TicketCount < ConstantData::DungeonEnterMaxTicketCount)
      StartCoroutine(TicketChargeSeq());
    else if (DungeonTicketText)
      DungeonTicketText->text = TicketText(dungeon->TicketCount);
  } else {
    engine::Debug::LogWarning("DialogDungeon: no live dungeon record; no tickets shown");
  }
  Show(true, false);
}

engine::Routine DialogDungeon::TicketChargeSeq() {
  // The constant is in minutes and the clock in seconds.
  const double period = ConstantData::DungeonEnterTicketAddTime * 60.0;
  for (;;) {
    // Fetched anew on each pass, because the live record may have gone or been replaced during the
    // wait.
    DungeonSaveData* dungeon = LiveDungeon();
    if (!dungeon) co_return;
    double elapsed = Elapsed(*dungeon);
    if (elapsed >= period) {
      dungeon->CheckDungeonTicketAdd(elapsed);
      // Measured again because the credit can change the record's charge start; the old value
      // would give a wrong remainder below.
      elapsed = Elapsed(*dungeon);
      if (DungeonTicketText) DungeonTicketText->text = TicketText(dungeon->TicketCount);
      // The text set just above has no countdown, so it is the one that stays when the tickets are
      // full.
      if (dungeon->TicketCount >= ConstantData::DungeonEnterMaxTicketCount) co_return;
    }
    const auto left = static_cast<long long>(std::nearbyint(period - elapsed));
    if (DungeonTicketText) DungeonTicketText->text = TicketText(dungeon->TicketCount, left);
    co_await engine::WaitForSeconds{1};
  }
}
