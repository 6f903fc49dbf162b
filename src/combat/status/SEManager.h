#pragma once
#include "battle/ports/CombatPorts.h"
#include "foundation/singleton/SceneSingleton.h"

// The status-effect rebuild of the main scene. It keeps no state between rebuilds: each one
// resets the player stat sheet and every deployed hero's sheet from the records, then refreshes
// what reads those sheets.
class SEManager : public SceneSingleton<SEManager>, public StatusRebuild {
 public:
  // The full rebuild. Sets the time scale back to the game speed, also under a time-stopping
  // dialog.
  void Apply() override;
  // Resets the player stat sheet and the sheet of every deployed hero.
  void InitAllStat();
};
