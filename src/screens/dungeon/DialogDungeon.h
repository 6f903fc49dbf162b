#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "screens/dialog/DialogController.h"

class DungeonSaveData;
namespace engine {
class Text;
class Transform;
}  // namespace engine

// The dungeon list: a row per floor of the dungeon table and the entry tickets of the live
// dungeon record, with the time to the next ticket while fewer than the maximum are left. The
// countdown credits a ticket as soon as its period has passed on the game clock.
class DialogDungeon : public DialogController {
 public:
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Text> DescText;
  engine::Ref<engine::Text> DungeonTicketText;
  engine::Ref<engine::Transform> DungeonBarTrf;

  void OpenDialog();
  // Runs once a second of game time until the tickets are full or the dialog goes.
  engine::Routine TicketChargeSeq();

  // "3 / 5", and with the seconds to the next ticket "3 / 5 (02:59:07)".
  static std::string TicketText(int count);
  static std::string TicketText(int count, long long secondsLeft);

 private:
  static DungeonSaveData* LiveDungeon();
};
