#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "screens/dialog/DialogController.h"

class DungeonChart;
class RewardIcon;
class StageManager;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// A floor's information: the boss, the base reward and the enter button, which spends a ticket
// and leaves for the dungeon scene. It opens over the list.
class DialogDungeonInfo : public DialogController {
 public:
  engine::Ref<engine::Text> NameText;
  engine::Ref<engine::Image> EnemyImg;
  std::vector<engine::Ref<RewardIcon>> RewardIcons;  // soul stones, enchant stones
  engine::Ref<engine::Text> DescText;
  engine::Ref<engine::Button> EnterBtn;
  engine::Ref<engine::Text> EnterBtnText;

  void OpenDialog(const DungeonChart& row);
  // The ticket count is checked again here: a count spent since the row was tapped shows the
  // caution and enters nothing. Only the first entry of a main scene goes through; later taps
  // (a double tap, a second open floor) do nothing.
  void EnterDungeon(int floor);

 private:
  // The main scene that has left for the dungeon.
  static inline engine::Ref<StageManager> enteredFrom_;
};
