// A battle frame: five heroes on maxed basic-attack upgrades firing into 200 enemies at the
// speed buff's game speed, on the shipped tables and the real "Main" layout.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "battle/EnemyBase.h"
#include "battle/EnemySpawner.h"
#include "battle/HeroBase.h"
#include "battle/StageManager.h"
#include "combat/ProjectileController.h"
#include "data/constants/ConstantData.h"
#include "data/tables/CsvData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/routine/CoroutineRunner.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/MemorySaveStore.h"
#include "engine/time/Time.h"
#include "foundation/pool/ObjectPooler.h"
#include "layouts/Layouts.h"

namespace {

constexpr int kEnemies = 200;

// The upgrades a slot can reach through its eight power-up levels, each type taken to the end
// of what the attack reads.
void MaxUpgrades(AttackData& d) {
  d.Front = 4;
  d.Diagonal = 3;
  d.Multi = 3;
  d.Piercing = 4;
  d.Bounce = 4;
  d.AtkUp = 5;
  d.Size = 1;
  d.Push = 1;
  d.Boom = 5;
}

void FillField() {
  const EnemyChart* row = CsvData::Ins()->EnemyChart.Find("e_slime");
  // Small enough to stand in a grid without overlapping, too strong to die.
  EnemyChart sturdy = *row;
  sturdy.Hp = 1e15;
  sturdy.Size = 0.3f;
  for (int i = 0; i < kEnemies; ++i) {
    const float x = -4.5f + static_cast<float>(i % 10);
    const float y = -1.5f + 0.55f * static_cast<float>(i / 10);
    auto* e = ObjectPooler::SpawnFromPool<EnemyBase>(EnemySpawner::PoolTag(sturdy.Shape), {x, y, 0});
    e->transform()->set_localScale({2 * sturdy.Size, 2 * sturdy.Size, 1});
    e->Setup(sturdy, 50, false);
    e->Stop();
  }
}

int FlyingProjectiles() {
  int n = 0;
  for (auto* p : engine::World::FindObjectsOfType<ProjectileController>()) n += p->gameObject()->activeSelf() ? 1 : 0;
  return n;
}

void BM_BattleFrame(benchmark::State& state) {
  engine::Debug::SetEcho(false);
  engine::Engine eng;
  engine::SaveStore::SetCurrent(std::make_shared<engine::MemorySaveStore>());
  RegisterLayouts();
  engine::SceneManager::LoadScene("Main");
  eng.Step();
  StageManager* stage = StageManager::Ins();
  stage->StopAllCoroutines();
  EnemySpawner::Ins()->StopSpawn();
  for (const auto& e : std::vector(EnemyBase::Enemies)) e->Destroy();
  for (auto& slot : stage->PlayerData.Slots) MaxUpgrades(slot->AtkData);
  stage->PlayerStat.GameSpd = ConstantData::BuffGameSpeedRate;
  engine::Time::timeScale = ConstantData::BuffGameSpeedRate;
  FillField();
  // Shots push enemies into the wall lines; the wall must not fall while measuring.
  stage->Hp = 1 << 30;
  // Let the volleys fill the field before measuring.
  eng.RunFor(3);
  // Live counts are averaged over the measured frames, counted outside the timing.
  double enemies = 0, projectiles = 0, routines = 0;
  for (auto _ : state) {
    eng.Step();
    state.PauseTiming();
    enemies += static_cast<double>(EnemyBase::Enemies.size());
    projectiles += FlyingProjectiles();
    routines += static_cast<double>(engine::CoroutineRunner::RunningCount());
    state.ResumeTiming();
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["heroes"] = static_cast<double>(HeroBase::Heroes.size());
  state.counters["enemies"] = enemies / frames;
  state.counters["projectiles"] = projectiles / frames;
  state.counters["routines"] = routines / frames;
  engine::SaveStore::SetCurrent(nullptr);
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMillisecond)->Iterations(400)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
