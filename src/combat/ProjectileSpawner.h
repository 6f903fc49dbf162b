/*
 * Declares the battle's launcher for touch and minion shots, reached through the
 * ProjectileLauncher interface. It holds no state of its own: each call passes everything the shot
 * needs.
 */
#pragma once
#include "battle/ports/CombatPorts.h"
#include "engine/core/Component.h"

// Fires pooled projectiles for the battle's units that are not heroes.
class ProjectileSpawner : public engine::Behaviour, public ProjectileLauncher {
 public:
  void LaunchTouchAttack(const ProjectileChart& row, engine::Vector3 pos, double attack, engine::Vector2 direction,
                         EnemyBase* target) override;
  void LaunchMinionAttack(const ProjectileChart& row, engine::Vector3 pos, const std::vector<HitresultChart>& rows,
                          MinionBase* minion, engine::Vector2 direction, EnemyBase* target) override;
};
