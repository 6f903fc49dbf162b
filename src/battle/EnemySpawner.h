#pragma once
#include <string>

#include "data/tables/StageChart.h"
#include "data/tables/TableEnums.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "foundation/singleton/SingletonObject.h"

class EnemyBase;
class EnemyChart;

// Puts a stage's enemies on the field: one timed sequence per wave, two seconds apart, and one
// for the boss at three seconds; the last wave tells the stage loop it is out. Lives for the
// whole run, so pending waves survive a scene change unless StopSpawn runs first.
class EnemySpawner : public SingletonObject<EnemySpawner> {
 public:
  // The pool tag of an enemy body shape: "EnemyObj" + the shape's name.
  static std::string PoolTag(Shape shape);

  void Spawn(int stageNo);
  engine::Routine SpawnSequence(StageChart chart, int stageNo, int no, float spawnTime, bool isLast);
  // One enemy at a random point at the top of the field; null (logged) for an id the table lacks.
  EnemyBase* SpawnEnemy(const std::string& id, int stageNo, bool isBoss);
  // A point where a body of the radius shows whole: across the view's width and in the band
  // one unit tall just below the top bar, so no enemy walks or fights hidden under the bar.
  engine::Vector2 CalcSpawnPos(float radius = 0);
  // An enemy summoned by a skill near (x, y), at the current stage, never a boss.
  EnemyBase* SpawnSummonEnemy(const std::string& id, float x, float y);
  // Cancels every pending wave and boss; enemies on the field stay.
  void StopSpawn();

 private:
  EnemyBase* Take(const EnemyChart& chart, engine::Vector3 position);
};
