#pragma once
#include "foundation/singleton/ScenePort.h"

// What the dungeon scene asks of the screens: the dialog parent of this scene and the victory
// dialog. The screens implement it; the dungeon layout installs it. Without one a won fight pays
// and goes straight back to the main scene.
class DungeonScreens : public ScenePort<DungeonScreens> {
 public:
  virtual ~DungeonScreens() = default;
  virtual void SetDialogTransform() = 0;
  virtual void OpenDungeonWin(double soulStone, double enchantStone) = 0;
};
