#pragma once
// The battle set-up that the tests and the benchmarks share: the real "Main" on a headless
// engine, its stage loop held, enemies placed by hand. Free of the test framework.
#include <functional>

#include "engine/core/Math.h"

class EnemyBase;
class EnemyChart;
class PlayerData;
class StageManager;

namespace engine {
class Engine;
}

namespace battle_setup {

// Stores a player record that has played before: first-run defaults, the start heroes standing
// in slots 1 to 5 and checked in today (no attendance track opens over the field), then the
// changes made by edit.
void PlantPlayer(const std::function<void(PlayerData&)>& edit = {});

// Loads "Main" and runs its first frame (the stage manager's start).
StageManager& StartMain(engine::Engine& eng);

// Stops the stage loop and the spawner and clears the field, so the caller places its own enemies.
void HoldStageLoop();

// An enemy of the table row at a world point, set up for the stage, standing still unless walk.
EnemyBase* PlaceEnemy(const EnemyChart& row, engine::Vector2 at, int stageNo, bool isBoss = false,
                      bool walk = false);

}  // namespace battle_setup
