/*
 * Turns a stage row into enemies on the field. Spawn starts one delayed SpawnSequence per wave and
 * one for the boss, and each sequence draws enemy ids and passes them to SpawnEnemy. SpawnEnemy
 * looks the id up, picks a point, takes a body from the pool by shape and sets it up. Summoned
 * enemies share the pool step but choose their place around a given point. The stage loop learns
 * through LastEnemiesSpawned that the last wave is out.
 */
#include "battle/EnemySpawner.h"

#include <algorithm>

#include "battle/BattleView.h"
#include "battle/EnemyBase.h"
#include "battle/StageManager.h"
#include "data/csv/EnumName.h"
#include "data/tables/CsvData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "foundation/pool/ObjectPooler.h"
#include "foundation/random/LotteryCalculator.h"

std::string EnemySpawner::PoolTag(Shape shape) { return "EnemyObj" + EnumToString(shape); }

void EnemySpawner::Spawn(int stageNo) {
  StageManager* stage = StageManager::Ins();
  if (!stage) return;
  const int rowNo = stage->GetStageNo(stageNo);
  const StageChart* row = CsvData::Ins()->StageChart.Find(std::to_string(rowNo));
  if (!row || row->Count.empty()) {
    // A stage without waves is a data error; it counts as spawned so the stage loop goes on.
    engine::Debug::LogError("EnemySpawner: stage row " + std::to_string(rowNo) + " has no waves");
    stage->LastEnemiesSpawned = true;
    return;
  }
  const int waves = static_cast<int>(row->Count.size());
  // Three waves start after 0, 2 and 4 s, and the third carries the isLast flag.
  for (int i = 0; i < waves; ++i)
    StartCoroutine(SpawnSequence(*row, stageNo, i, 2.0f * static_cast<float>(i), i == waves - 1));
  if (!row->Boss.empty()) StartCoroutine(SpawnSequence(*row, stageNo, -1, 3.0f, false));
}

// The row is taken by value, so the coroutine holds its own copy while it waits. A wave number of
// -1 stands for the boss.
engine::Routine EnemySpawner::SpawnSequence(StageChart chart, int stageNo, int no, float spawnTime, bool isLast) {
  co_await engine::WaitForSeconds{spawnTime};
  if (no == -1) {
    SpawnEnemy(chart.Boss, stageNo, true);
  } else {
    for (int n = 0; n < chart.Count[static_cast<size_t>(no)]; ++n) {
      // The drawn index selects from Enemies, so the weights in Probs must line up with that list.
      const int k = LotteryCalculator::LotteryIntWeight(chart.Probs);
      if (k < 0 || k >= static_cast<int>(chart.Enemies.size())) {
        engine::Debug::LogError("EnemySpawner: stage " + std::to_string(chart.No) + " draws enemy " +
                                std::to_string(k) + " of " + std::to_string(chart.Enemies.size()));
        // A bad draw leaves the wave one enemy short but does not stop it, so the last wave still
        // reports itself.
        continue;
      }
      SpawnEnemy(chart.Enemies[static_cast<size_t>(k)], stageNo, false);
    }
  }
  if (isLast)
    if (StageManager* stage = StageManager::Ins()) stage->LastEnemiesSpawned = true;
}

EnemyBase* EnemySpawner::Take(const EnemyChart& chart, engine::Vector3 position) {
  EnemyBase* enemy = ObjectPooler::SpawnFromPool<EnemyBase>(PoolTag(chart.Shape), position);
  // The world is flat: a z scale of 1 keeps inverse transforms finite.
  enemy->transform()->set_localScale({2 * chart.Size, 2 * chart.Size, 1});
  return enemy;
}

EnemyBase* EnemySpawner::SpawnEnemy(const std::string& id, int stageNo, bool isBoss) {
  const EnemyChart* chart = CsvData::Ins()->EnemyChart.Find(id);
  if (!chart) {
    engine::Debug::LogError("EnemySpawner: the enemy table has no enemy " + id);
    return nullptr;
  }
  // The body's radius: the template's unit circle at the scale Take gives it.
  const engine::Vector2 p = CalcSpawnPos(chart->Size);
  EnemyBase* enemy = Take(*chart, {p.x, p.y, 0});
  // Runs after the body has its place and scale, because Setup starts the walk and lists the
  // enemy.
  enemy->Setup(*chart, stageNo, isBoss);
  return enemy;
}

engine::Vector2 EnemySpawner::CalcSpawnPos(float radius) {
  const engine::Vector2 min = BattleView::Min(), max = BattleView::Max();
  // A body wider than the view stands in its middle.
  const float inset = std::min(std::max(radius, 0.0f), (max.x - min.x) / 2);
  const float x = engine::Random::Range(min.x + inset, max.x - inset);
  const float top = BattleView::FieldTop() - inset;
  // With the field's top at 8 and an inset of 1, y falls between 6 and 7.
  const float y = engine::Random::Range(top - 1, top);
  return {x, y};
}

EnemyBase* EnemySpawner::SpawnSummonEnemy(const std::string& id, float x, float y) {
  const EnemyChart* chart = CsvData::Ins()->EnemyChart.Find(id);
  StageManager* stage = StageManager::Ins();
  if (!chart || !stage) {
    engine::Debug::LogError("EnemySpawner: the enemy table has no enemy " + id);
    return nullptr;
  }
  EnemyBase* enemy = Take(*chart, {x, y, 0});
  const float dx = engine::Random::Range(-1.0f, 1.0f);
  const float dy = engine::Random::Range(0.2f, 2.0f);
  // A summon at (1, 3) lands between x 0 and 2 and between y 3.2 and 5. The point is not held
  // inside the view; the walk steers the enemy back from a side edge.
  enemy->transform()->set_position({x + dx, y + dy, 0});
  enemy->Setup(*chart, stage->PlayerData.Stage, false);
  return enemy;
}

// A cancelled last wave does not set LastEnemiesSpawned.
void EnemySpawner::StopSpawn() { StopAllCoroutines(); }
