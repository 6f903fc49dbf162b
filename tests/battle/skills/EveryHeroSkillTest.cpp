// Every hero skill of the shipped tables used once on a field of enemies, then the field cleared:
// each use starts, and afterwards no effect, number, projectile, minion or enemy is left out of
// its pool, the unit lists are empty and no routine is left running.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battle/EnemyBase.h"
#include "battle/EnemySpawner.h"
#include "battle/HeroBase.h"
#include "battle/StageManager.h"
#include "battle/minions/MinionBase.h"
#include "battle/skills/SkillController.h"
#include "combat/ProjectileController.h"
#include "combat/effects/FloatingNumber.h"
#include "combat/effects/FxController.h"
#include "data/clock/TimeManager.h"
#include "data/constants/ConstantData.h"
#include "data/records/PlayerData.h"
#include "data/tables/CsvData.h"
#include "data/tables/SkillChart.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/Settings.h"
#include "engine/log/Debug.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/random/Random.h"
#include "engine/routine/CoroutineRunner.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/MemorySaveStore.h"
#include "engine/time/Time.h"
#include "foundation/pool/ObjectPooler.h"
#include "layouts/Layouts.h"
#include "support/FakeServices.h"
#include "support/battle/BattleSetup.h"

namespace {

// Counts the active objects that carry a T. Objects resting in a pool are inactive, so the result
// is how many are in use right now.
template <typename T>
int Live() {
  int n = 0;
  for (auto* c : engine::World::FindObjectsOfType<T>()) n += c->gameObject()->activeSelf() ? 1 : 0;
  return n;
}

class EveryHeroSkillTest : public ::testing::Test {
 protected:
  // The members already exist when this body runs, so the store is in place before the player is
  // planted into it. The fixed seed repeats the same random draws on each run, and clearing the
  // log last keeps messages from the set-up out of the final error count.
  EveryHeroSkillTest() {
    engine::Debug::SetEcho(false);
    engine::SaveStore::SetCurrent(store);
    engine::Random::InitState(99);
    RefuseClockOnLoopback();
    RegisterLayouts();
    battle_setup::PlantPlayer();
    engine::Debug::ClearCapture();
  }
  // Runs before the members are destroyed, so the global store pointer is let go while the store
  // still exists.
  ~EveryHeroSkillTest() override {
    engine::Debug::ClearCapture();
    engine::Debug::SetEcho(true);
    engine::SaveStore::SetCurrent(nullptr);
  }

  // The enemies hold their rows, so the test's own rows outlive the engine.
  std::deque<EnemyChart> sturdyRows;
  // Members are destroyed in reverse order, so this place after sturdyRows is what lets the rows
  // outlive the engine.
  engine::Engine eng;
  std::shared_ptr<engine::MemorySaveStore> store = std::make_shared<engine::MemorySaveStore>();
};

}  // namespace

TEST_F(EveryHeroSkillTest, EverySkillFiresAndTheClearedFieldLeavesNothingBehind) {
  engine::SceneManager::LoadScene("Main");
  eng.Step();
  StageManager* stage = StageManager::Ins();
  ASSERT_NE(stage, nullptr);
  // With the stage's routines and the spawner stopped, no new enemy can arrive and upset the
  // counts at the end.
  stage->StopAllCoroutines();
  EnemySpawner::Ins()->StopSpawn();
  // Walks a copy, because destroying an enemy changes the list being read.
  for (const auto& e : std::vector(EnemyBase::Enemies)) e->Destroy();
  // About a billion, so enemy attacks cannot lose the stage in the middle of the test.
  stage->Hp = 1 << 30;
  eng.Step();
  // Taken once the stage stands still. The count at the end is held against this one.
  const size_t routinesBefore = engine::CoroutineRunner::RunningCount();
  ASSERT_EQ(HeroBase::Heroes.size(), 5u);

  // Sturdy enemies of the shipped rows (with their own skills) in front of the wall.
  std::vector<const EnemyChart*> rows;
  for (const auto& [id, row] : CsvData::Ins()->EnemyChart)
    if (!row.Skill.empty()) rows.push_back(&row);
  ASSERT_FALSE(rows.empty());
  for (int i = 0; i < 12; ++i) {
    // The rows repeat when there are fewer than twelve. A deque keeps its elements in place as it
    // grows, so the reference given to Setup stays valid; a vector would move them.
    EnemyChart& row = sturdyRows.emplace_back(*rows[static_cast<size_t>(i) % rows.size()]);
    row.Hp = 1e15;
    row.Size = 0.4f;
    // Four columns at x = -3, -1, 1, 3 and three lines at y = 1, 2.5, 4. Enemy 5 stands at (-1,
    // 2.5).
    const engine::Vector3 at{-3.0f + static_cast<float>(i % 4) * 2, 1.0f + static_cast<float>(i / 4) * 1.5f, 0};
    auto* e = ObjectPooler::SpawnFromPool<EnemyBase>(EnemySpawner::PoolTag(row.Shape), at);
    e->transform()->set_localScale({2 * row.Size, 2 * row.Size, 1});
    e->Setup(row, 10, false);
    e->Stop();
  }
  eng.RunFor(1);

  std::vector<const SkillChart*> skills;
  for (const auto& [id, list] : CsvData::Ins()->SkillChart)
    for (const SkillChart& row : list) skills.push_back(&row);
  ASSERT_GE(skills.size(), 15u);
  int used = 0, mostMinions = 0, mostEffects = 0, mostNumbers = 0;
  // One skill for each hero per round. The inner loop also checks i + k, as the last round may
  // have fewer skills than heroes.
  for (size_t i = 0; i < skills.size(); i += HeroBase::Heroes.size()) {
    for (size_t k = 0; k < HeroBase::Heroes.size() && i + k < skills.size(); ++k) {
      SkillController* con = HeroBase::Heroes[k]->SkillCon.Get();
      con->Skill.Data = skills[i + k];
      // _CoolTime is the full length and CoolTime the present fill. Making them equal fills the
      // skill, without which UseSkill refuses.
      con->Skill._CoolTime = skills[i + k]->CoolTime;
      con->Skill.CoolTime = con->Skill._CoolTime;
      if (con->UseSkill())
        ++used;
      else
        ADD_FAILURE() << "skill " << skills[i + k]->Id << " grade " << skills[i + k]->Grade << " did not start";
    }
    // Minions, effects and numbers come and go during a skill, so their peaks are sampled while
    // waiting. The round ends when no hero's skill routine is running, or at the limit of 30.
    eng.RunUntil(
        [&] {
          mostMinions = std::max(mostMinions, static_cast<int>(MinionBase::Minions.size()));
          mostEffects = std::max(mostEffects, Live<FxController>());
          mostNumbers = std::max(mostNumbers, Live<FloatingNumber>());
          return std::none_of(HeroBase::Heroes.begin(), HeroBase::Heroes.end(),
                              [](const auto& h) { return h->SkillCon->cSkill.valid(); });
        },
        30);
  }
  EXPECT_EQ(used, static_cast<int>(skills.size()));
  // Without these three, the zeros checked after clearing would also hold if nothing had ever
  // appeared.
  EXPECT_GT(mostMinions, 0);
  EXPECT_GT(mostEffects, 0);
  EXPECT_GT(mostNumbers, 0);

  // Clear the field as a lost stage does, and let every timer run out.
  for (const auto& m : std::vector(MinionBase::Minions)) m->Die();
  for (const auto& e : std::vector(EnemyBase::Enemies)) e->Destroy();
  eng.RunFor(20);
  EXPECT_TRUE(EnemyBase::Enemies.empty());
  EXPECT_TRUE(MinionBase::Minions.empty());
  EXPECT_EQ(Live<ProjectileController>(), 0);
  EXPECT_EQ(Live<FxController>(), 0);
  EXPECT_EQ(Live<FloatingNumber>(), 0);
  EXPECT_EQ(Live<MinionBase>(), 0);
  for (const ObjectPooler::Pool& pool : ObjectPooler::Ins()->pools)
    for (engine::GameObject* go : ObjectPooler::GetAllPools(pool.tag))
      EXPECT_FALSE(go->activeSelf()) << pool.tag << " still out of its pool";
  // At most, not equal: a routine that was running at the first count may have ended by itself
  // since.
  EXPECT_LE(engine::CoroutineRunner::RunningCount(), routinesBefore);
  EXPECT_EQ(engine::Debug::CountCaptured(engine::LogLevel::Error), 0);
}
