// The spawner's waves by the clock: wave i at 2 i s, the boss at 3 s, the last-wave flag with
// the last wave, rows wrapped for stages past the table.
#include <map>
#include <optional>
#include <set>

#include "support/BattleTestKit.h"

namespace {

constexpr double kFrame = 0.03;  // one frame of game time (0.0195 s) and a little

struct Arrival {
  double at;  // game seconds after Spawn
  int count;
  bool boss;
  bool operator==(const Arrival&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Arrival& a) {
  return os << "{" << a.at << " s, " << a.count << (a.boss ? " boss" : "") << "}";
}

}  // namespace

class SpawnerTest : public BattleTest {
 protected:
  void SetUp() override {
    StartHeldField();
    Stage().LastEnemiesSpawned = false;
  }

  // Spawns the stage and watches the field for the given game seconds: the arrivals grouped by
  // frame, the time the last-wave flag was set (none if never) and every enemy that came.
  struct Watch {
    std::vector<Arrival> arrivals;
    std::optional<double> flag;
    std::vector<EnemyBase*> enemies;
  };
  Watch SpawnAndWatch(int stageNo, double seconds, std::optional<double> stopAt = std::nullopt) {
    Watch w;
    std::set<EnemyBase*> seen;
    const double t0 = engine::Time::time;
    EnemySpawner::Ins()->Spawn(stageNo);
    bool stopped = false;
    auto look = [&] {
      const double now = engine::Time::time - t0;
      Arrival a{now, 0, false};
      for (const auto& ref : EnemyBase::Enemies) {
        EnemyBase* e = ref.Get();
        if (!e || !seen.insert(e).second) continue;
        e->Stop();  // enemies stand where they came, above the field
        w.enemies.push_back(e);
        if (e->isBoss) {
          w.arrivals.push_back({now, 1, true});
        } else {
          ++a.count;
        }
      }
      if (a.count > 0) w.arrivals.push_back(a);
      if (!w.flag && Stage().LastEnemiesSpawned) w.flag = now;
      if (stopAt && !stopped && now >= *stopAt) {
        EnemySpawner::Ins()->StopSpawn();
        stopped = true;
      }
    };
    look();
    while (engine::Time::time - t0 < seconds) {
      eng.Step();
      look();
    }
    return w;
  }

  StageChart& Row(int no) { return *Tables().StageChart.Find(std::to_string(no)); }
};

TEST_F(SpawnerTest, WavesComeTwoSecondsApartTheBossAtThreeAndTheFlagWithTheLastWave) {
  struct Case {
    const char* name;
    std::vector<int> count;
    std::string boss;
    std::vector<Arrival> arrivals;  // times to the frame; counts of normal enemies per wave
    double flag;
  } cases[] = {
      {"one wave", {3}, "", {{0, 3, false}}, 0},
      {"a wave of none", {0}, "", {}, 0},
      {"a last wave of none still sets the flag at its time", {2, 0}, "", {{0, 2, false}}, 2},
      {"four waves", {1, 2, 1, 3}, "", {{0, 1, false}, {2, 2, false}, {4, 1, false}, {6, 3, false}}, 6},
      {"boss after a single wave and its flag", {2}, "e_boss", {{0, 2, false}, {3, 1, true}}, 0},
      {"boss after two waves and their flag", {1, 1}, "e_boss", {{0, 1, false}, {2, 1, false}, {3, 1, true}}, 2},
      {"boss before the last of three waves", {1, 1, 1}, "e_boss",
       {{0, 1, false}, {2, 1, false}, {3, 1, true}, {4, 1, false}}, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HoldStageLoop();
    Stage().LastEnemiesSpawned = false;
    Row(11).Count = c.count;
    Row(11).Boss = c.boss;
    const Watch w = SpawnAndWatch(11, 8);
    ASSERT_EQ(w.arrivals.size(), c.arrivals.size()) << testing::PrintToString(w.arrivals);
    for (size_t i = 0; i < c.arrivals.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(w.arrivals[i].at, c.arrivals[i].at, kFrame);
      EXPECT_EQ(w.arrivals[i].count, c.arrivals[i].count);
      EXPECT_EQ(w.arrivals[i].boss, c.arrivals[i].boss);
    }
    ASSERT_TRUE(w.flag);
    EXPECT_NEAR(*w.flag, c.flag, kFrame);
  }
}

TEST_F(SpawnerTest, StopSpawnCancelsEveryWaveAndTheBossNotYetOut) {
  Row(10).Count = {1, 1};
  const Watch w = SpawnAndWatch(10, 6, 1.0);
  ASSERT_EQ(w.arrivals.size(), 1u);
  EXPECT_NEAR(w.arrivals[0].at, 0, kFrame);
  EXPECT_FALSE(w.arrivals[0].boss);
  EXPECT_FALSE(w.flag);
}

TEST_F(SpawnerTest, TheWavesFollowTheGameSpeedAndStandStillWhileTimeIsStopped) {
  Row(11).Count = {1, 1};
  const double t0 = engine::Time::time;
  const double real0 = engine::Time::unscaledTime;
  EnemySpawner::Ins()->Spawn(11);
  eng.Step();
  ASSERT_EQ(LiveEnemies(), 1);
  const float speed = engine::Time::timeScale;
  engine::Time::timeScale = 0;
  eng.RunFor(5);
  EXPECT_EQ(LiveEnemies(), 1);
  engine::Time::timeScale = speed;
  ASSERT_TRUE(eng.RunUntil([&] { return LiveEnemies() == 2; }, 5));
  EXPECT_NEAR(engine::Time::time - t0, 2, kFrame);
  // Two game seconds at the game speed of 1.25, after five seconds with time stopped.
  EXPECT_NEAR(engine::Time::unscaledTime - real0, 5 + 2 / 1.25, kFrame);
}

// Rows past the last one map back onto the table: 13 is row 1, 24 row 12, 22 row 10 (a boss
// row), and the enemies still grow with the real stage number.
TEST_F(SpawnerTest, AStagePastTheTableTakesItsWavesAndBossFromTheWrappedRow) {
  struct Case {
    int stage, row;
    bool boss;
  } cases[] = {{13, 1, false}, {24, 12, false}, {25, 1, false}, {22, 10, true}, {12, 12, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    HoldStageLoop();
    Stage().LastEnemiesSpawned = false;
    // Every row has its own wave count, so the waves tell the rows apart.
    for (int no = 1; no <= 12; ++no) Row(no).Count = std::vector<int>(static_cast<size_t>(no % 4 + 1), 1);
    const Watch w = SpawnAndWatch(c.stage, 8);
    const int waves = c.row % 4 + 1;
    int normal = 0, bosses = 0;
    for (const auto& a : w.arrivals) (a.boss ? bosses : normal) += a.count;
    EXPECT_EQ(normal, waves);
    EXPECT_EQ(bosses, c.boss ? 1 : 0);
    ASSERT_TRUE(w.flag);
    EXPECT_NEAR(*w.flag, 2.0 * (waves - 1), kFrame);
    // The row's base values, grown for the real stage: more than the row's own stage would give.
    for (EnemyBase* e : w.enemies) {
      EXPECT_EQ(e->Stat.MaxHp, ConstantData::GetEnemyHp(e->chart->Hp, c.stage, e->isBoss));
      if (c.stage > c.row) {
        EXPECT_GT(e->Stat.MaxHp, ConstantData::GetEnemyHp(e->chart->Hp, c.row, e->isBoss));
      }
    }
  }
}

TEST_F(SpawnerTest, EveryEnemyOfAWaveIsDrawnByItself) {
  struct Case {
    const char* name;
    std::vector<int> probs;
    std::set<std::string> kinds;
  } cases[] = {
      {"even weights mix the kinds", {50, 50}, {"e_weak", "e_fast"}},
      {"a weight of 0 never comes", {100, 0}, {"e_weak"}},
      {"nor the other way round", {0, 7}, {"e_fast"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HoldStageLoop();
    Row(12).Count = {20};
    Row(12).Probs = c.probs;
    const Watch w = SpawnAndWatch(12, 0.5);
    ASSERT_EQ(w.enemies.size(), 20u);
    std::set<std::string> kinds;
    for (EnemyBase* e : w.enemies) kinds.insert(e->chart->Id);
    EXPECT_EQ(kinds, c.kinds);
  }
}
