/*
 * Tracks the open dialogs in opening order and turns the back key into closing the newest one, or
 * into a quit question when none is open. The list holds Refs that can die while listed, so
 * readers either prune it or test each entry. It also decides when the game speed may return: only
 * once no listed dialog stops time.
 */
#include "screens/dialog/BackkeyManager.h"

#include <algorithm>

#include "data/records/PlayerData.h"
#include "data/records/StageHub.h"
#include "data/stat/PlayerStat.h"
#include "engine/core/Application.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "screens/dialog/DialogController.h"
#include "screens/dialog/DialogManager.h"
#include "shell/notify/NotifyManager.h"

void BackkeyManager::ClearDialog() { OpenedDialogList.clear(); }

void BackkeyManager::AddDialog(DialogController* dialog) { OpenedDialogList.emplace_back(dialog); }

void BackkeyManager::RemoveDialog(DialogController* dialog) {
  // Matches by pointer and erases the first hit only; a dialog that is not listed is ignored.
  auto it = std::find_if(OpenedDialogList.begin(), OpenedDialogList.end(),
                         [dialog](const engine::Ref<DialogController>& d) { return d.RawUnchecked() == dialog; });
  if (it != OpenedDialogList.end()) OpenedDialogList.erase(it);
}

void BackkeyManager::UseBackkey(bool stopTime) {
  // Must come first: a dead entry at the back would be taken for the top dialog and dereferenced.
  PruneDead();
  if (OpenedDialogList.empty()) {
    DialogManager::Ins()->OpenConfirmAndCancel("QuitGame", "QuitGameDesc", &BackkeyManager::QuitGame);
  } else {
    // A copy, since closing may erase the list entry it came from.
    const engine::Ref<DialogController> top = OpenedDialogList.back();
    // A top dialog with the back key disabled absorbs the press; those beneath it stay open.
    if (top->EnabledBackkey) top->CloseDialog(false);
  }
  // Comes after the close, so the dialog just removed no longer counts as stopping time.
  if (stopTime) RestoreGameSpeed();
}

int BackkeyManager::OpenCount() const {
  return static_cast<int>(std::count_if(OpenedDialogList.begin(), OpenedDialogList.end(),
                                        [](const engine::Ref<DialogController>& d) { return static_cast<bool>(d); }));
}

bool BackkeyManager::IsTimeStopped() const {
  return std::any_of(OpenedDialogList.begin(), OpenedDialogList.end(),
                     [](const engine::Ref<DialogController>& d) { return d && d->StopsTime(); });
}

void BackkeyManager::RestoreGameSpeed() {
  if (IsTimeStopped()) return;
  auto* hub = StageHub::Current();
  PlayerStat* stat = hub ? hub->LivePlayerStat() : nullptr;
  if (!stat) {
    engine::Debug::LogWarning("No live player stats: the game speed falls back to the base speed");
    engine::Time::timeScale = PlayerStat::kBaseGameSpd;
    return;
  }
  engine::Time::timeScale = stat->GameSpd;
}

void BackkeyManager::OnDisable() { ClearDialog(); }

void BackkeyManager::QuitGame() {
  // A missing notification manager or player record is only logged; quitting goes ahead, with the
  // save made before Quit.
  if (NotifyManager* notify = NotifyManager::Ins())
    notify->CallNotify();
  else
    engine::Debug::LogWarning("No notification manager in this scene: nothing was scheduled");
  auto* hub = StageHub::Current();
  if (PlayerData* player = hub ? hub->LivePlayerData() : nullptr)
    player->Save();
  else
    engine::Debug::LogWarning("No live player record to save before quitting");
  engine::Application::Quit();
}

void BackkeyManager::PruneDead() {
  std::erase_if(OpenedDialogList, [](const engine::Ref<DialogController>& d) { return !d; });
}
