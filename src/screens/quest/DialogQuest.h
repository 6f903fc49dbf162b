#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "screens/dialog/DialogController.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class QuestBar;

// The quest board: one row per quest of the player record, the quest level with its progress
// bar, and the refresh of the waiting quests, possible every 180 s of the game clock. It stops
// time while open; the rows count down on the game clock all the same.
class DialogQuest : public DialogController {
 public:
  static inline engine::Ref<DialogQuest> _Dialog;

  engine::Ref<engine::Text> Title;
  engine::Ref<engine::Text> Desc;
  engine::Ref<engine::Text> QuestPlayerLv;
  engine::Ref<engine::Image> QuestPlayerLvFill;
  engine::Ref<engine::Text> QuestPlayerLvCount;
  std::vector<engine::Ref<QuestBar>> QuestBars;
  engine::Ref<engine::Button> ResetBtn;
  engine::Ref<engine::Text> ResetBtnText;
  engine::Ref<engine::Text> ResetBtnTimeText;

  void OpenDialog();
  void SetQuests();
  void SetPlayerLv();
  void SetResetBtn();
  bool CheckCanReset() const;
  engine::Routine ResetBtnSequence();
  engine::Routine ResetQuest();

  void OnDisable() override;

 private:
  engine::Coroutine cResetBtnSeq;
};
