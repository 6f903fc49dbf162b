#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "screens/dialog/DialogController.h"

class RewardIcon;
namespace engine {
class Button;
class Text;
}  // namespace engine

// The dungeon's victory: the clear time, the time bonus and the reward paid. It returns to the
// main scene on its button or by itself after 5 s of game time; the back key does not close it.
class DialogDungeonWin : public DialogController {
 public:
  static constexpr int kAutoExitSeconds = 5;

  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Text> DescText;
  std::vector<engine::Ref<RewardIcon>> RewardIcons;  // soul stones, enchant stones
  engine::Ref<engine::Button> ReturnBtn;
  engine::Ref<engine::Text> ReturnBtnText;
  engine::Ref<engine::Text> ReturnDescText;

  void OpenDialog(double soulStone, double enchantStone);
  engine::Routine AutoExitSeq();

 private:
  void Return();
};
