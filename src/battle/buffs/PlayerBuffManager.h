#pragma once
#include "data/records/PlayerRecords.h"
#include "engine/core/Event.h"
#include "foundation/singleton/SceneSingleton.h"

// The timed player buffs granted by rewards. A buff is kept in the player record; its three
// events carry the seconds left of that buff, and the top bar follows them. This one counts
// nothing down.
class PlayerBuffManager : public SceneSingleton<PlayerBuffManager> {
 public:
  engine::Event<double> GameSpeedBuffAdded;
  engine::Event<double> AutoSkillBuffAdded;
  engine::Event<double> GainGoldBuffAdded;

  // Stores the buff in the live player record (lengthening one of the same type) and re-runs
  // all buffs.
  void AddBuff(PlayerBuffType type, double durationTime);
  // Starts every stored buff.
  void RunAllBuffs();
};
