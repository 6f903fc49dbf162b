/*
 * Launches pooled projectiles for the touch attack and for minions by the same steps: take one
 * from the pool of the row's model, place it, then hand it its flight data. When the pool yields
 * none, the shot is silently dropped.
 */
#include "combat/ProjectileSpawner.h"

#include "combat/ProjectileController.h"
#include "data/tables/ProjectileChart.h"
#include "engine/core/Transform.h"
#include "foundation/pool/ObjectPooler.h"

void ProjectileSpawner::LaunchTouchAttack(const ProjectileChart& row, engine::Vector3 pos, double attack,
                                          engine::Vector2 direction, EnemyBase* target) {
  auto* projectile = ObjectPooler::SpawnFromPool<ProjectileController>(row.Model, pos);
  if (!projectile) return;
  // Setup comes last, so whatever it reads from the transform is already the launch point.
  projectile->transform()->set_position(pos);
  projectile->Setup(row, attack, direction, target);
}

void ProjectileSpawner::LaunchMinionAttack(const ProjectileChart& row, engine::Vector3 pos,
                                           const std::vector<HitresultChart>& rows, MinionBase* minion,
                                           engine::Vector2 direction, EnemyBase* target) {
  auto* projectile = ObjectPooler::SpawnFromPool<ProjectileController>(row.Model, pos);
  if (!projectile) return;
  projectile->transform()->set_position(pos);
  // Setup takes the rows by value, so the projectile keeps its own copy.
  projectile->Setup(row, rows, minion, direction, target);
}
