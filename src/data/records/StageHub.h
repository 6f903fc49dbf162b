#pragma once
#include <functional>
#include <string>

class PlayerData;
class EquipmentSaveData;
class DungeonSaveData;
class PlayerStat;

// What the saved records reach of the main scene's hub: the live records and the currency
// operations that change a record and raise the matching change event. The stage manager
// installs itself while it lives; without one the records hold no live counterpart.
class StageHub {
 public:
  virtual ~StageHub() = default;
  virtual PlayerData* LivePlayerData() = 0;
  virtual EquipmentSaveData* LiveEquipmentData() = 0;
  virtual DungeonSaveData* LiveDungeonData() = 0;
  virtual PlayerStat* LivePlayerStat() = 0;
  virtual void ChangeGold(double amount) = 0;
  virtual void ChangeSoulStone(double amount) = 0;
  virtual void ChangeMagicite(double amount) = 0;

  static StageHub* Current();
  // Installs (or, with null, removes) the live hub. Cleared when a new engine starts.
  static void Install(StageHub* hub);
};

// Calls from the records into later parts of the game, filled in by those parts.
struct RecordHooks {
  // The full status-effect rebuild (run when a piece of equipment is opened for the first time).
  static inline std::function<void()> ApplyStatusEffects;
  // A new score for a leaderboard: "TopStage" or "AscensionCount", with the score.
  static inline std::function<void(const std::string& board, long score)> ReportLeaderboard;
  static void Reset();
};
