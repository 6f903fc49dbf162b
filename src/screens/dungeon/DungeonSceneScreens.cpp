/*
 * Passes the DungeonScreens calls on to the shared dialog manager and keeps no state of its own.
 */
#include "screens/dungeon/DungeonSceneScreens.h"

#include "screens/dialog/DialogManager.h"

void DungeonSceneScreens::SetDialogTransform() { DialogManager::Ins()->SetDialogTransform(); }

void DungeonSceneScreens::OpenDungeonWin(double soulStone, double enchantStone) {
  DialogManager::Ins()->OpenDungeonWin(soulStone, enchantStone);
}
