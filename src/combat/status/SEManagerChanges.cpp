// What one status effect changes once its condition holds: the stat keys of heroes, enemies,
// the player and minions.
#include <cmath>
#include <iterator>
#include <optional>
#include <vector>
#include <string_view>

#include "battle/HeroBase.h"
#include "battle/StageManager.h"
#include "battle/ports/StageScreens.h"
#include "combat/status/SEManager.h"
#include "combat/status/SEWords.h"
#include "data/tables/SEChart.h"

namespace {

// Attr::None is not among them, so an effect on all colours leaves the None entry of a map alone.
constexpr Attr kAllColours[] = {Attr::Red, Attr::Blue, Attr::Green};

float AsFloat(double v) { return static_cast<float>(v); }
// Whole-number fields take the value truncated toward zero.
int AsWhole(double v) { return static_cast<int>(std::trunc(v)); }

// Hero and enemy "Inc"/"Dec" both add: to the increase or to the decrease field.
template <typename T>
void AddTo(std::string_view dir, T& inc, T& dec, T amount) {
  // Amounts are magnitudes: "Dec" with 5 raises the decrease field by 5 and leaves the increase
  // field as it was. Any other word changes nothing.
  if (dir == "Inc") inc += amount;
  else if (dir == "Dec") dec += amount;
}

// Player values: "Inc" adds, "Dec" subtracts from the one field.
template <typename T>
bool Move(std::string_view dir, T& field, T amount) {
  // With a field at 10 and an amount of 3, "Inc" gives 13 and "Dec" gives 7. The result tells
  // callers whether the direction was understood, so that a follow-up runs only after a real
  // change.
  if (dir == "Inc") field += amount;
  else if (dir == "Dec") field -= amount;
  else return false;
  return true;
}

using Colours = std::vector<Attr>;

// The one colour a cell names, or all three in their written order.
Colours OneOrAll(std::optional<Attr> colour) {
  if (colour) return {*colour};
  return {std::begin(kAllColours), std::end(kAllColours)};
}

void AddToColours(std::string_view dir, AttrMap& inc, AttrMap& dec, const Colours& colours, float v) {
  // An unknown direction selects no map, and the call then does nothing.
  AttrMap* map = dir == "Inc" ? &inc : dir == "Dec" ? &dec : nullptr;
  if (!map) return;
  for (Attr colour : colours) map->Add(colour, v);
}

}  // namespace

// Adds one effect to the hero's sheet, with EParam2 naming the stat and EParam1 the direction. The
// fields accumulate over all effects of a rebuild, so this relies on the sheet having been reset
// beforehand. An unknown stat name is ignored.
void SEManager::ApplyHeroTargetSE(HeroBase& hero, const SEData& data) {
  const SEChart& c = *data.Chart;
  if (c.EffectType != SEEffectType::StatChange) return;
  HeroStat& s = hero.Stat;
  const std::string_view key = c.EParam2, dir = c.EParam1;
  const float v = AsFloat(data.Value);
  if (key == "Atk") {
    // A plain substring test: any id holding "ce" counts, as the table's ids are written.
    const bool rate = c.Id.find("ce") != std::string::npos || c.Id.find("equipment") != std::string::npos;
    // The same "Atk" key feeds two pairs of fields: the rate pair for ids that pass the test
    // above, the plain pair for the others.
    if (rate) AddTo(dir, s.AtkIncRate, s.AtkDecRate, v);
    else AddTo(dir, s.AtkInc, s.AtkDec, v);
  } else if (key == "Spd") {
    AddTo(dir, s.SpdInc, s.SpdDec, v);
  } else if (key == "CritChance") {
    AddTo(dir, s.CritChanceInc, s.CritChanceDec, v);
  } else if (key == "CritChance2") {
    AddTo(dir, s.CritChance2Inc, s.CritChance2Dec, v);
  } else if (key == "CritDmg") {
    AddTo(dir, s.CritDmgInc, s.CritDmgDec, v);
  } else if (key == "CritDmg2") {
    AddTo(dir, s.CritDmg2Inc, s.CritDmg2Dec, v);
  } else if (key == "CoolTime") {
    // Truncated to a whole number although the field takes a float: 2.9 counts as 2.
    AddTo(dir, s.CoolTimeInc, s.CoolTimeDec, static_cast<float>(AsWhole(data.Value)));
  } else if (key == "PenCount") {
    AddTo(dir, s.PenCountInc, s.PenCountDec, static_cast<int32_t>(AsWhole(data.Value)));
  }
}

// Enemy modifiers are kept on the player's sheet, per colour and apart for normal and boss
// enemies, not on the enemies themselves. The parameters are first settled into who and which
// colours, and one stat's maps are changed at the end.
void SEManager::ApplyEnemyTargetSE(const SEData& data) {
  const SEChart& c = *data.Chart;
  StageManager* stage = StageManager::Ins();
  if (!stage || c.EffectType != SEEffectType::StatChange) return;
  PlayerStat& p = stage->PlayerStat;
  const std::string_view key = c.EParam2, dir = c.EParam1, kind = c.TParam1;
  const std::string_view first = c.TParam2.empty() ? std::string_view{} : std::string_view{c.TParam2.front()};
  const float v = AsFloat(data.Value);

  // "All" sets both flags and "Normal" the first alone; every other kind, "Boss" included, reaches
  // just the boss maps.
  const bool normal = kind == "All" || kind == "Normal";
  const bool boss = kind != "Normal";
  const bool gold = key == "Gold";
  // Gold changes normal and boss enemies together, so a row for one kind alone is ignored.
  if (gold && kind != "All") return;
  // Turns away unknown keys early, which lets the last branch of the chain below stand for gold
  // without testing it.
  if (!gold && key != "Hp" && key != "Spd" && key != "Def") return;

  // One colour from TParam3 where the row asks for it, else all three; a named colour that is
  // none of the three changes nothing.
  const bool oneColour = kind == "Boss" || ((kind == "All" || kind == "Normal") && first == "Attr");
  // The colour is read from TParam3, while TParam2 only says whether one is wanted. Boss rows want
  // one regardless of TParam2.
  const auto named = se_words::ReadColour(c.TParam3);
  if (oneColour && !named) return;
  const Colours colours = OneOrAll(oneColour ? named : std::nullopt);

  // Takes the four maps of one stat, so the choice of kind, direction and colours is written once
  // for all four stats.
  auto apply = [&](AttrMap& nInc, AttrMap& nDec, AttrMap& bInc, AttrMap& bDec) {
    if (normal) AddToColours(dir, nInc, nDec, colours, v);
    if (boss) AddToColours(dir, bInc, bDec, colours, v);
  };
  if (key == "Hp") apply(p.NormalEnemyHpInc, p.NormalEnemyHpDec, p.BossEnemyHpInc, p.BossEnemyHpDec);
  else if (key == "Spd") apply(p.NormalEnemySpdInc, p.NormalEnemySpdDec, p.BossEnemySpdInc, p.BossEnemySpdDec);
  else if (key == "Def") apply(p.NormalEnemyDefInc, p.NormalEnemyDefDec, p.BossEnemyDefInc, p.BossEnemyDefDec);
  else apply(p.NormalEnemyGoldInc, p.NormalEnemyGoldDec, p.BossEnemyGoldInc, p.BossEnemyGoldDec);
}

// Changes the player's own values. The effect type picks a group of keys, and a key is looked for
// in its own group only: "Gold" works under Ascension and "Time" means different fields under
// OfflineReward and Quest. Unknown keys are ignored.
void SEManager::ApplyPlayerTargetSE(const SEData& data) {
  const SEChart& c = *data.Chart;
  StageManager* stage = StageManager::Ins();
  if (!stage) return;
  PlayerStat& p = stage->PlayerStat;
  const std::string_view key = c.EParam2, dir = c.EParam1;
  const float v = AsFloat(data.Value);
  switch (c.EffectType) {
    case SEEffectType::Stage:
      // Works as a switch: neither direction nor value is read.
      if (key == "AutoLvUp") {
        if (StageScreens* screens = StageScreens::Current()) screens->SetAutoLvUpBtn();
      } else if (key == "SoulStoneRate") {
        Move(dir, p.GetSoulStoneRate, v);
      } else if (key == "LvUpGold") {
        Move(dir, p.LvUpGold, v);
      } else if (key == "TouchSkillCool") {
        Move(dir, p.TouchSkillCoolDecProb, v);
      } else if (key == "AutoSkill") {
        Move(dir, p.UseAutoSkillRate, v);
      } else if (key == "Moat") {
        // Once shown the moat stays for the scene; a decrease never shows it.
        if (Move(dir, p.MoatSlowRate, v) && dir == "Inc" && p.MoatSlowRate > 0) stage->MoatOn();
      }
      break;
    case SEEffectType::Ascension:
      if (key == "StartStage") {
        // Only a decrease is held at the lower limit: from 5, "Dec" with 8 gives -3, which becomes
        // 1.
        if (Move(dir, p.StartStage, AsWhole(data.Value)) && dir == "Dec" && p.StartStage <= 0) p.StartStage = 1;
      } else if (key == "Magicite") {
        Move(dir, p.AscensionReward, v);
      } else if (key == "Gold") {
        // Passes the double itself, not the float copy, so large gold values keep their precision.
        Move(dir, p.AscensionGold, data.Value);
      }
      break;
    case SEEffectType::OfflineReward:
      // The limit is a whole number, so 90.7 counts as 90; the amount keeps its fraction.
      if (key == "Time") Move(dir, p.OfflineRewardLimitMin, static_cast<int32_t>(AsWhole(data.Value)));
      else if (key == "Amount") Move(dir, p.OfflineRewardAdd, v);
      break;
    case SEEffectType::Quest:
      if (key == "Reward") Move(dir, p.QuestReward, v);
      else if (key == "Time") Move(dir, p.QuestTime, v);
      break;
    // A StatChange row aimed at the player has no effect.
    case SEEffectType::None:
    case SEEffectType::StatChange:
      break;
  }
}

// Minion modifiers also live on the player's sheet, per colour, and cover "Atk" and "Spd"; other
// keys change nothing.
void SEManager::ApplyMinionTargetSE(const SEData& data) {
  const SEChart& c = *data.Chart;
  StageManager* stage = StageManager::Ins();
  if (!stage || c.EffectType != SEEffectType::StatChange) return;
  PlayerStat& p = stage->PlayerStat;
  const std::string_view first = c.TParam2.empty() ? std::string_view{} : std::string_view{c.TParam2.front()};
  const float v = AsFloat(data.Value);
  // The colour comes from the first entry of TParam2, not from TParam3 as for enemies. A colour
  // that cannot be read falls back to all three here, where an enemy row would change nothing.
  const Colours colours = OneOrAll(c.TParam1 == "Attr" ? se_words::ReadColour(first) : std::nullopt);
  auto apply = [&](AttrMap& inc, AttrMap& dec) { AddToColours(c.EParam1, inc, dec, colours, v); };
  if (c.EParam2 == "Atk") apply(p.MinionAtkInc, p.MinionAtkDec);
  else if (c.EParam2 == "Spd") apply(p.MinionSpdInc, p.MinionSpdDec);
}
