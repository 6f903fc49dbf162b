#pragma once
// The battle set-up that the tests and the benchmarks share: the real "Main" on a headless
// engine, its stage loop held, enemies placed by hand. Free of the test framework.
#include "engine/core/Math.h"

class EnemyBase;
class EnemyChart;
class StageManager;

namespace engine {
class Engine;
}

namespace battle_setup {

// Loads "Main" and runs its first frame (the stage manager's start).
StageManager& StartMain(engine::Engine& eng);

// Stops the stage loop and the spawner and clears the field, so the caller places its own enemies.
void HoldStageLoop();

// An enemy of the table row at a world point, set up for the stage, standing still unless walk.
EnemyBase* PlaceEnemy(const EnemyChart& row, engine::Vector2 at, int stageNo, bool isBoss = false,
                      bool walk = false);

}  // namespace battle_setup
