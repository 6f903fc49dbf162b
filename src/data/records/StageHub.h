#pragma once
#include <functional>
#include <string>

#include "engine/core/Event.h"

class PlayerData;
class EquipmentSaveData;
class DungeonSaveData;
class PlayerStat;
namespace engine {
class Object;
}

// The one door to the main scene's hub for the records, the shell and the screens: the live
// records and stat sheet, the currency operations that change a record and raise the matching
// change event, and those events. The stage manager installs itself while it lives; without one
// the records hold no live counterpart.
class StageHub {
 public:
  engine::Event<double> GoldChanged;  // the signed amount just added
  engine::Event<double> SoulStoneChanged;
  engine::Event<double> MagiciteChanged;
  engine::Event<> StageChanged;

  virtual ~StageHub() = default;
  virtual PlayerData* LivePlayerData() = 0;
  virtual EquipmentSaveData* LiveEquipmentData() = 0;
  virtual DungeonSaveData* LiveDungeonData() = 0;
  virtual PlayerStat* LivePlayerStat() = 0;
  virtual void ChangeGold(double amount) = 0;
  virtual void ChangeSoulStone(double amount) = 0;
  virtual void ChangeMagicite(double amount) = 0;

  // Null once the installed hub's owner object is destroyed.
  static StageHub* Current();
  // Installs (or, with null, removes) the live hub. A hub that is part of a scene object names
  // that object as its owner. Cleared when a new engine starts.
  static void Install(StageHub* hub, const engine::Object* owner = nullptr);
  // Removes hub when it is the one installed, also once its owner is gone; true when it was.
  static bool Uninstall(const StageHub* hub);
};

// Calls from the records up into the higher layers, filled in by those layers.
struct RecordHooks {
  // The full status-effect rebuild (run when a piece of equipment is opened for the first time).
  static inline std::function<void()> ApplyStatusEffects;
  // A new score for a leaderboard: "TopStage" or "AscensionCount", with the score.
  static inline std::function<void(const std::string& board, long score)> ReportLeaderboard;
  static void Reset();
};
