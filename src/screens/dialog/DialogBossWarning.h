#pragma once
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "screens/dialog/DialogController.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

// The banner and warning sounds at the start of a boss stage: the banner fades in over 2 s,
// holds, fades out and closes itself 6 s after opening; the warning sounds 1, 2, 3 and 4 s after
// opening. Both sequences run on game time on the dialog and end with it.
class DialogBossWarning : public DialogController {
 public:
  engine::Ref<engine::GameObject> BossWarningObj;
  // Fades the whole banner.
  engine::Ref<engine::CanvasGroup> _CanvasGroup;

  void OpenDialog();
  engine::Routine Sequence();
  engine::Routine WarningSfxSeq();
};
