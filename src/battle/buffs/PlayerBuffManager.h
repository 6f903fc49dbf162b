#pragma once
#include <array>

#include "data/records/PlayerRecords.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "foundation/singleton/SceneSingleton.h"

class PlayerStat;

// The timed player buffs granted by rewards: game speed, automatic skills and gold gain. A buff
// is a record of the player data; while it runs its effect is written into the stat sheet, and
// its countdown reports the seconds left once per game second on its event (the top bar follows
// them). The seconds left always come from the game clock, so a buff runs out in real time, also
// while the game is closed.
class PlayerBuffManager : public SceneSingleton<PlayerBuffManager> {
 public:
  engine::Event<double> GameSpeedBuffAdded;
  engine::Event<double> AutoSkillBuffAdded;
  engine::Event<double> GainGoldBuffAdded;
  // The running countdown of each buff type, indexed by the type's value.
  std::array<engine::Coroutine, 4> cBuff;

  // Stores the buff in the live player record (lengthening one of the same type) and re-runs
  // all buffs.
  void AddBuff(PlayerBuffType type, double durationTime);
  // Starts every stored buff.
  void RunAllBuffs();
  // Applies one buff's effect and restarts the countdown of its type.
  void StartBuff(PlayerBuffData* data);
  engine::Routine BuffSequence(PlayerBuffData* data);
  // Undoes the buff's effect and removes its record.
  void EndBuff(PlayerBuffData* data);

 private:
  engine::Event<double>* EventOf(PlayerBuffType type);
  bool IsStored(const PlayerBuffData* data) const;
  // Seconds from the buff's start to the game clock's now; a start in the future counts as 0.
  static double Elapsed(const PlayerBuffData& data);
};
