#pragma once
#include <vector>

#include "battle/ports/CombatPorts.h"
#include "combat/status/SEData.h"
#include "foundation/singleton/SceneSingleton.h"

class HeroBase;
class SEChart;

// The status-effect rebuild of the main scene: turns what the player owns and deploys into the
// modifiers of the player stat sheet and of every deployed hero's sheet. It keeps no state
// between rebuilds but the list it last built: each rebuild collects, resets, applies, then
// refreshes what reads the sheets, so two rebuilds in a row give the same sheets.
class SEManager : public SceneSingleton<SEManager>, public StatusRebuild {
 public:
  // The effects of the last rebuild, in collection order; the rows and dialogs read their live
  // values here.
  std::vector<SEData> SeList;

  // The full rebuild. Sets the time scale back to the game speed unless a time-stopping dialog
  // is open.
  void Apply() override;
  // Resets the player stat sheet and the sheet of every deployed hero.
  void InitAllStat();
  // Applies every effect of the list in order, then recomputes hero buffs, re-runs the player
  // buffs and refreshes the slots' level-up costs.
  void ApplyAllSe(const std::vector<SEData>& list);
  bool CheckSECon(const SEChart& chart) const;
  void ApplySE(const SEData& data);

  void ApplyHeroTargetSE(HeroBase& hero, const SEData& data);
  void ApplyEnemyTargetSE(const SEData& data);
  void ApplyPlayerTargetSE(const SEData& data);
  void ApplyMinionTargetSE(const SEData& data);

  // The effect id's row; null for an empty id, and null with a log line for an unknown one.
  static const SEChart* FindChart(const std::string& id);
  // The live entry of an effect id in SeList, or null.
  const SEData* FindLive(const std::string& id) const;

 private:
  void CollectEffects();
  void Add(const std::string& effectId, int lv);
};
