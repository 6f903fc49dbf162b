#pragma once
// Records the damage numbers asked for, so a test can tell what the player was shown.
#include <string>
#include <vector>

#include "battle/ports/CombatPorts.h"
#include "engine/core/Math.h"

class NumberLog : public DamageNumbers {
 public:
  struct Shown {
    std::string text;
    bool isCrit, isCrit2;
  };
  std::vector<Shown> shown;
  void ShowDmg(engine::Vector3, const std::string& text, bool isCrit, bool isCrit2) override {
    shown.push_back({text, isCrit, isCrit2});
  }
  void ShowHeal(engine::Vector3, const std::string&) override {}
  void ShowDungeonDmg(engine::Vector3, const std::string&, Attr) override {}
};
