#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

class EnemyBase;
class HeroBase;
class HitresultChart;
namespace engine {
class Transform;
}

// What the battle needs of combat resolution until it exists: the status-effect rebuild, result
// groups and hit results, effects and floating numbers. Each class is named for what it stands
// in for and is replaced by it.

// The status-effect rebuild without any effect: resets the player stat sheet, applies the game
// speed unless a dialog stops time, rebuilds every deployed hero's stat sheet from its record and slot level, and
// refreshes the slots' level-up costs.
class SEManagerStandIn {
 public:
  static void Apply();
};

// Result groups and hit results: none is run.
class HitresultStandIn {
 public:
  static void RunResultGroup(const std::string&, engine::Vector2, HeroBase*) {}
  static void SendHitresult(const std::vector<HitresultChart>&, EnemyBase*, HeroBase*) {}
};

// Effects by table id: none is shown.
class EffectStandIn {
 public:
  static void ShowFx(const std::string&, engine::Transform*) {}
  static void ShowFx(const std::string&, engine::Vector3) {}
};

// Floating numbers: none is shown.
class FloatingTextStandIn {
 public:
  static void ShowDmg(const std::string&, engine::Vector3, bool, bool) {}
  static void ShowHeal(const std::string&, engine::Vector3) {}
};
