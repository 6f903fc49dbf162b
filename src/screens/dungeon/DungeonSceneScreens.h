#pragma once
#include "dungeon/DungeonScreens.h"
#include "engine/core/Component.h"

// The dungeon scene's screens as the dungeon manager sees them: its dialog parent and the
// victory dialog.
class DungeonSceneScreens : public engine::Behaviour, public DungeonScreens {
 public:
  void SetDialogTransform() override;
  void OpenDungeonWin(double soulStone, double enchantStone) override;
};
