#pragma once
#include <vector>

#include "data/tables/TableEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

class HeroChart;
class HeroData;
namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

// One owned hero in the dungeon: its portrait, and an attack loop that hops up, hits the boss
// and hops back, at level 1 with its enchant and the dungeon's attack rate.
class DungeonHeroBase : public engine::Behaviour {
 public:
  // The heroes fighting now; empty again after either end of the fight.
  static inline std::vector<engine::Ref<DungeonHeroBase>> Heroes;

  engine::Ref<engine::Image> IconBg;
  engine::Ref<engine::Image> IconFrame;
  engine::Ref<engine::Image> IconImg;
  std::vector<engine::Ref<engine::GameObject>> Stars;
  HeroData* data = nullptr;  // a record of the dungeon manager's own player record
  const HeroChart* chart = nullptr;  // the registry's row of its id and grade
  double Atk = 0;
  float Spd = 0;
  ::Attr Attr = ::Attr::None;
  float originPosY = 0;  // canvas units, the anchored y at set-up
  engine::Ref<engine::RectTransform> rect;

  void SetHero(HeroData* record);
  // The attack loop; run on the dungeon manager, so that stopping the fight stops every loop.
  engine::Routine Attack();
  // Ends its own sequences and tweens and leaves the fighting list.
  void Stop();

 private:
  static constexpr float kHop = 20;        // canvas units up on each attack
  static constexpr float kHopTime = 0.1f;  // seconds of game time each way
};
