/*
 * Shuts off collisions for every pair of layers 8 to 17, and of each with layer 0, before
 * switching five listed pairs back on; with the loops swapped, those five would end up ignored
 * too.
 */
#include "battle/BattleLayers.h"

#include <utility>

#include "engine/physics/Physics2D.h"

void BattleLayers::SetCollisionMatrix() {
  constexpr int first = Hero, last = Projectile;
  constexpr std::pair<int, int> kMeets[] = {
      {Enemy, Enemy}, {Enemy, PlayerLine}, {Enemy, Moat}, {Enemy, Projectile}, {Projectile, Wall},
  };
  for (int a = first; a <= last; ++a) {
    for (int b = first; b <= last; ++b) engine::Physics2D::IgnoreLayerCollision(a, b, true);
    // The battle's bodies never meet the default layer either.
    engine::Physics2D::IgnoreLayerCollision(a, 0, true);
  }
  for (auto [a, b] : kMeets) engine::Physics2D::IgnoreLayerCollision(a, b, false);
}
