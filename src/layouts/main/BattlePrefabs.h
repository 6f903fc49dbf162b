#pragma once
#include <string>
#include <vector>

#include "data/tables/TableEnums.h"

// The battlefield's prefabs: the deployed hero, one enemy template per body shape, one
// projectile template per model tag of the tables, the backgrounds named by the stage table,
// and the pooled effect, minion, supply crate and drop icons.
struct BattlePrefabs {
  static constexpr const char* kDeployHeroIcon = "Prefabs/Icons/DeployHeroIcon";
  static constexpr const char* kEffect = "Prefabs/Battle/Effect";
  static constexpr const char* kMinion = "Prefabs/Battle/MinionObj";
  static constexpr const char* kSupplies = "Prefabs/Battle/Supplies";
  static constexpr const char* kGold = "Prefabs/Battle/Gold";
  static constexpr const char* kJoystick = "Prefabs/Battle/Joystick";
  static constexpr const char* kSoulStone = "Prefabs/Battle/SoulStone";
  // The scene's world-space canvas that holds every enemy's hit-point label.
  static constexpr const char* kEnemyHpCanvas = "EnemyHpCanvas";
  // The scene's world-space canvas that holds the floating numbers.
  static constexpr const char* kFloatingTextCanvas = "FloatingTextCanvas";
  // Canvas units from the slot's bottom edge to the hero icon's centre.
  static constexpr float kHeroCentreInSlot = 200;
  // The hero icon's width and height, canvas units.
  static constexpr float kHeroIconSize = 150;

  static std::string EnemyPath(Shape shape);
  static std::string ProjectilePath(const std::string& tag);
  static std::string EffectPath(const std::string& tag);

  // The prefabs that need no table.
  static void Register();
  // The prefabs named by the loaded tables (projectile models, effects, backgrounds); once per name.
  static void RegisterTablePrefabs();
  // Pool tags of the heroes' basic attacks, then of every projectile model, in table order.
  static std::vector<std::string> BasicProjectileTags();
  static std::vector<std::string> ProjectileTags();
};
