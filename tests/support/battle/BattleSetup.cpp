/*
 * Sets up a battle under the caller's control, from a saved player record to single enemies on the
 * field. StartMain dereferences the stage manager, so the scene must have created it within that
 * one frame. HoldStageLoop destroys every listed enemy, so call it before PlaceEnemy.
 */
#include "support/battle/BattleSetup.h"

#include <vector>

#include "battle/EnemyBase.h"
#include "battle/EnemySpawner.h"
#include "battle/StageManager.h"
#include "data/clock/TimeManager.h"
#include "data/constants/ConstantData.h"
#include "data/records/PlayerData.h"
#include "data/tables/EnemyChart.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "foundation/pool/ObjectPooler.h"

namespace battle_setup {

void PlantPlayer(const std::function<void(PlayerData&)>& edit) {
  PlayerData p;
  p.Init();
  p.IsFirstPlay = false;
  // Slots count from 1: index 0 gets slot 1, index 4 slot 5. A start hero the record lacks is
  // skipped.
  for (size_t i = 0; i < 5; ++i)
    if (HeroData* h = p.FindHero(std::string(ConstantData::StartHeroes[i]))) h->SlotNo = static_cast<int>(i) + 1;
  p.CheckCount = 1;
  p.CheckStartTime = TimeManager::Now();
  // Runs after the defaults and before the save, so edit can override any of them.
  if (edit) edit(p);
  p.Save();
}

StageManager& StartMain(engine::Engine& eng) {
  engine::SceneManager::LoadScene("Main");
  eng.Step();
  return *StageManager::Ins();
}

void HoldStageLoop() {
  if (StageManager* stage = StageManager::Ins()) stage->StopAllCoroutines();
  if (EnemySpawner* spawner = EnemySpawner::Ins()) spawner->StopSpawn();
  // Walks a copy, so the loop stays valid if Destroy changes the list.
  for (const auto& e : std::vector(EnemyBase::Enemies))
    if (e) e->Destroy();
}

EnemyBase* PlaceEnemy(const EnemyChart& row, engine::Vector2 at, int stageNo, bool isBoss, bool walk) {
  auto* enemy = ObjectPooler::SpawnFromPool<EnemyBase>(EnemySpawner::PoolTag(row.Shape), {at.x, at.y, 0});
  enemy->transform()->set_localScale({2 * row.Size, 2 * row.Size, 1});
  enemy->Setup(row, stageNo, isBoss);
  if (!walk) enemy->Stop();
  return enemy;
}

}  // namespace battle_setup
