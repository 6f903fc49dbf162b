/*
 * Replaces the pending notifications with a set computed from the live records. CallNotify makes
 * sure through Live that both records are usable before it cancels anything. The two Run methods
 * then fetch them again without a check, so they may be reached only through CallNotify. Each
 * works out a delay in seconds and passes it to Send, which looks up the texts by key and
 * schedules the notification.
 */
#include "shell/notify/NotifyManager.h"

#include "data/clock/TimeManager.h"
#include "data/localisation/LanguageManager.h"
#include "data/records/PlayerData.h"
#include "data/records/StageHub.h"
#include "data/stat/PlayerStat.h"
#include "data/tables/CsvData.h"
#include "engine/log/Debug.h"
#include "services/Services.h"

namespace {
// The accent of every notification: the game's gold yellow.
constexpr engine::Color kAccent{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

struct LiveRecords {
  PlayerData* player = nullptr;
  PlayerStat* stat = nullptr;
};

// Gives both pointers or neither, so a caller that finds player set can rely on stat as well.
LiveRecords Live() {
  StageHub* hub = StageHub::Current();
  if (!hub) return {};
  PlayerData* player = hub->LivePlayerData();
  PlayerStat* stat = hub->LivePlayerStat();
  if (!player || !player->IsLoaded() || !stat) return {};
  return {player, stat};
}

void Send(double delaySeconds, const char* titleKey, const char* textKey) {
  auto* language = LanguageManager::Ins();
  if (!language) return;
  services::Services::Notifications().SendWithAppIcon(delaySeconds, language->SetString(titleKey),
                                                      language->SetString(textKey), kAccent,
                                                      services::NotificationIcon::Star);
}
}  // namespace

void NotifyManager::OnApplicationPause(bool paused) {
  if (paused) CallNotify();
}

void NotifyManager::CallNotify() {
  if (!Live().player) {
    engine::Debug::LogWarning("NotifyManager: the player record is not loaded; notifications are left as they are");
    return;
  }
  services::Services::Notifications().CancelAll();
  RunQuestNotify();
  RunOfflineNotify();
}

// The delay uses the table's time alone, without the player's quest-time change.
void NotifyManager::RunQuestNotify() {
  const PlayerData& player = *Live().player;
  const auto& chart = CsvData::Ins()->QuestChart;
  for (const auto& quest : player.Quests) {
    // Only a quest that is dispatched and not yet complete has an end to announce.
    if (quest->IsComplete || !quest->IsDiapatch) continue;
    const QuestChart* row = chart.Find(quest->Id);
    if (!row) {
      engine::Debug::LogWarning("NotifyManager: quest " + quest->Id + " is not in the quest table; no notification");
      continue;
    }
    // A quest started at 10:00 with a Time of 30 ends at 10:30; at 10:10 the delay sent is 1200
    // seconds.
    const engine::DateTime end = quest->StartTime.AddMinutes(row->Time);
    Send(end - TimeManager::Now(), "notify_title_quest", "notify_desc_quest");
  }
}

// Counted from now, which is also when the offline start time is stamped.
void NotifyManager::RunOfflineNotify() {
  const engine::DateTime now = TimeManager::Now();
  // Adding the minutes and subtracting now again turns the limit into seconds: 120 minutes give
  // 7200.
  const double delay = now.AddMinutes(Live().stat->OfflineRewardLimitMin) - now;
  Send(delay, "notify_title_offline", "notify_desc_offline");
}
