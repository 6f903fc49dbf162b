#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "foundation/singleton/SingletonObject.h"

class DialogController;

// The stack of open dialogs and the back action: with no dialog open the back key asks whether
// to quit; otherwise it closes the top dialog when that dialog allows it. It is also where the
// game speed is restored under dialogs: while any open dialog stops time, the time scale stays 0
// and the speed is applied when the last such dialog closes.
class BackkeyManager : public SingletonObject<BackkeyManager> {
 public:
  // The last element is the top of the stack. Dialogs destroyed without closing (left behind by
  // a scene change) stay as dead handles until the next ClearDialog and are skipped.
  std::vector<engine::Ref<DialogController>> OpenedDialogList;

  void ClearDialog();
  void AddDialog(DialogController* dialog);
  // Removes the first occurrence; a dialog not on the stack is ignored.
  void RemoveDialog(DialogController* dialog);
  // The back action: the shell calls it with true when the back key goes down in "Main"; a
  // dialog's back panel calls it with that dialog's stop-time flag.
  void UseBackkey(bool stopTime);

  // Open dialogs still alive.
  int OpenCount() const;
  // True while an open dialog stopped time.
  bool IsTimeStopped() const;
  // Sets the engine's time scale to the player's game speed, unless an open dialog stops time.
  // Every writer of the game speed (stat rebuild, speed buff) goes through here.
  void RestoreGameSpeed();

  void OnDisable() override;

 private:
  // The quit confirmation's action: schedule the notifications, save the player record, quit.
  static void QuitGame();
  void PruneDead();
};
