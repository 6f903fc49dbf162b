#pragma once
#include "foundation/singleton/SceneSingleton.h"

// Tells the player, while the app is away, that a quest dispatch has finished and that the
// offline reward has reached its cap. Each pause, and the quit confirmation, cancels what was
// scheduled before and schedules a fresh set from the live records: one notification per running
// dispatch and one for the offline reward. Placed in "Main".
class NotifyManager : public SceneSingleton<NotifyManager> {
 public:
  // Cancels every pending notification, then schedules the quest ones and the offline one.
  // Without loaded records (the main scene has not started) the pending set is left as it is.
  void CallNotify();

  void OnApplicationPause(bool paused) override;

 private:
  void RunQuestNotify();
  void RunOfflineNotify();
};
