#pragma once
#include <string>

#include "battle/ports/CombatPorts.h"
#include "data/tables/TableEnums.h"
#include "engine/core/Math.h"
#include "foundation/singleton/SceneSingleton.h"

// The floating numbers over the battlefield: damage in three styles, heal and the dungeon's
// coloured damage, at world points. This one shows none.
class FloatingTextManager : public SceneSingleton<FloatingTextManager>, public DamageNumbers {
 public:
  void ShowDmg(engine::Vector3 pos, const std::string& text, bool isCrit, bool isCrit2) override;
  void ShowHeal(engine::Vector3 pos, const std::string& text) override;
  void ShowDungeonDmg(engine::Vector3 pos, const std::string& text, Attr attr) override;
};
