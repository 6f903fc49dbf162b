// An enemy's death by the clock and its two payments: the soul-stone roll half a second in, the
// kill gold a second after that unless an ascension runs when it starts or when it falls due.
#include <cmath>
#include <optional>
#include <set>

#include "support/BattleTestKit.h"
#include "engine/physics/Collider2D.h"
#include "support/RiggedRandom.h"

namespace {
constexpr double kFrame = 0.03;  // one frame of game time (0.0195 s) and a little
}  // namespace

class DeathAndDropTest : public BattleTest {
 protected:
  void Start(int stage = 1) {
    PlantPlayer([&](PlayerData& p) {
      p.Stage = stage;
      p.TopStage = stage;
    });
    StartMain();
    HoldStageLoop();
    HoldHeroes();
    rnd = &RiggedRandom::Install();
    Stage().SoulStoneChanged.Add([&](double v) { soulStones.push_back({engine::Time::time, v}); });
    Stage().GoldChanged.Add([&](double v) { gold.push_back({engine::Time::time, v}); });
  }
  EnemyBase* Place(bool boss, engine::Vector2 at = {0, 5}) {
    const EnemyChart& row = *Tables().EnemyChart.Find(boss ? "e_boss" : "e_weak");
    auto* e = ObjectPooler::SpawnFromPool<EnemyBase>(EnemySpawner::PoolTag(row.Shape), {at.x, at.y, 0});
    e->Setup(row, Stage().PlayerData.Stage, boss);
    e->Stop();
    return e;
  }
  static void Kill(EnemyBase* e) { e->TakeDmg(e->Stat.MaxHp, Attr::None, false, 0); }
  // The soul-stone roll of the next deaths, a real number in [0, 100].
  void RollSoulStones(std::initializer_list<float> rolls) {
    for (float r : rolls) rnd->Floats(0.0f, 100.0f).push_back(r);
  }

  RiggedRandom* rnd = nullptr;
  std::vector<std::pair<double, double>> soulStones, gold;  // game time, amount
};

// r <= rate drops: a normal enemy at 0.1 %, a boss at 7.5 %, the bounds included.
TEST_F(DeathAndDropTest, SoulStonesDropWhenTheRollIsAtMostTheRateOfTheEnemysClass) {
  struct Case {
    const char* name;
    bool boss;
    float roll;
    bool drops;
  } cases[] = {
      {"normal, roll 0", false, 0.0f, true},
      {"normal, roll on the rate", false, 0.1f, true},
      {"normal, roll just above the rate", false, std::nextafter(0.1f, 1.0f), false},
      {"normal, roll within the boss rate", false, 5.0f, false},
      {"normal, roll 100", false, 100.0f, false},
      {"boss, roll on the rate", true, 7.5f, true},
      {"boss, roll within its rate", true, 5.0f, true},
      {"boss, roll just above the rate", true, std::nextafter(7.5f, 8.0f), false},
      {"boss, roll 100", true, 100.0f, false},
  };
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    soulStones.clear();
    const double stored = StoredPlayer()["SoulStone"].get<double>();
    RollSoulStones({c.roll});
    EnemyBase* e = Place(c.boss);
    Kill(e);
    eng.RunFor(1);
    EXPECT_TRUE(rnd->Floats(0.0f, 100.0f).empty()) << "the roll was not drawn";
    if (c.drops) {
      ASSERT_EQ(soulStones.size(), 1u);
      const double n = soulStones[0].second;
      EXPECT_GE(n, 1);
      EXPECT_LE(n, c.boss ? 4 : 2);
      // Soul stones are saved as they are paid.
      EXPECT_EQ(StoredPlayer()["SoulStone"].get<double>(), stored + n);
    } else {
      EXPECT_TRUE(soulStones.empty());
    }
  }
}

// The count is a whole number from 1 to the class's maximum, both included, drawn on every death.
TEST_F(DeathAndDropTest, ADropIsOneToTheMaximumOfTheEnemysClass) {
  struct Case {
    bool boss;
    std::set<double> counts;
  } cases[] = {{false, {1, 2}}, {true, {1, 2, 3, 4}}};
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.boss ? "boss" : "normal");
    soulStones.clear();
    std::vector<EnemyBase*> dying;
    for (int i = 0; i < 40; ++i) {
      RollSoulStones({0});
      dying.push_back(Place(c.boss, {static_cast<float>(i % 8) - 4, 5.0f + static_cast<float>(i / 8)}));
    }
    for (EnemyBase* e : dying) Kill(e);
    eng.RunFor(1);
    ASSERT_EQ(soulStones.size(), 40u);
    std::set<double> counts;
    for (const auto& [t, n] : soulStones) counts.insert(n);
    EXPECT_EQ(counts, c.counts);
  }
}

// The drop half a second in, the kill gold at 1.5 s, and the enemy leaves in that same frame.
TEST_F(DeathAndDropTest, TheDeathPaysItsDropAtHalfASecondAndItsGoldAsItLeavesAtOneAndAHalf) {
  Start(12);
  RollSoulStones({0});
  EnemyBase* e = Place(false);
  const double goldDue = e->Stat.Gold;
  const double t0 = engine::Time::time;
  Kill(e);
  std::optional<double> colliderOff, left;
  ASSERT_TRUE(eng.RunUntil(
      [&] {
        if (!colliderOff && !e->col->enabled()) colliderOff = engine::Time::time;
        if (!left && !e->gameObject()->activeSelf()) left = engine::Time::time;
        return left.has_value();
      },
      5));
  ASSERT_EQ(soulStones.size(), 1u);
  EXPECT_NEAR(soulStones[0].first - t0, 0.5, kFrame);
  ASSERT_TRUE(colliderOff);
  EXPECT_NEAR(*colliderOff - t0, 0.5, kFrame);
  ASSERT_EQ(gold.size(), 1u);
  EXPECT_NEAR(gold[0].first - t0, 1.5, kFrame);
  EXPECT_EQ(gold[0].second, goldDue);
  EXPECT_EQ(*left, gold[0].first);
}

struct KillGoldCase {
  const char* name;
  double killAt;  // game seconds after the ascension began; the gold's second starts 0.5 s later
  bool paid;
};

class KillGoldTest : public DeathAndDropTest, public ::testing::WithParamInterface<KillGoldCase> {};

// The ascension runs 5 s; kill gold is paid only when neither the start nor the end of its
// second falls inside it.
TEST_P(KillGoldTest, KillGoldMeetsTheAscensionAtBothEndsOfItsSecond) {
  const KillGoldCase& c = GetParam();
  Start(35);
  const double t0 = engine::Time::time;
  Stage().StartAscension(false);
  ASSERT_TRUE(Stage().isAscensioning);
  ASSERT_TRUE(eng.RunUntil([&] { return engine::Time::time >= t0 + c.killAt; }, 10));
  RollSoulStones({100});
  EnemyBase* e = Place(false, {0, 15});
  const double due = e->Stat.Gold;
  gold.clear();
  Kill(e);
  eng.RunFor(2);
  if (c.paid) {
    ASSERT_EQ(gold.size(), 1u);
    EXPECT_EQ(gold[0].second, due);
  } else {
    EXPECT_TRUE(gold.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Ascension, KillGoldTest,
                         ::testing::Values(KillGoldCase{"StartedAndDueInside", 1.0, false},
                                           KillGoldCase{"StartedInsideDueAfterItsEnd", 4.2, false},
                                           KillGoldCase{"StartedAfterItsEnd", 5.2, true}),
                         [](const ::testing::TestParamInfo<KillGoldCase>& info) {
                           return std::string(info.param.name);
                         });

// Heroes vanish at 3 s, the run restarts at 5 s, and the enemy of a death begun during the
// ascension still leaves 1.5 s after it.
TEST_F(DeathAndDropTest, TheAscensionRestartsFiveSecondsInAndADeathInsideItStillTakesOneAndAHalf) {
  Start(35);
  const double t0 = engine::Time::time;
  Stage().StartAscension(false);
  std::optional<double> heroesGone, over;
  EnemyBase* e = nullptr;
  std::optional<double> died, left;
  ASSERT_TRUE(eng.RunUntil(
      [&] {
        const double now = engine::Time::time - t0;
        if (!heroesGone && HeroBase::Heroes.empty()) heroesGone = now;
        if (!over && !Stage().isAscensioning) over = now;
        if (!e && now >= 1) {
          e = Place(false, {0, 15});
          Kill(e);
          died = now;
        }
        if (e && !left && !e->gameObject()->activeSelf()) left = now;
        return over.has_value();
      },
      10));
  ASSERT_TRUE(heroesGone);
  EXPECT_NEAR(*heroesGone, 3, 2 * kFrame);
  EXPECT_NEAR(*over, 5, 3 * kFrame);
  EXPECT_EQ(HeroBase::Heroes.size(), 5u);
  ASSERT_TRUE(left);
  EXPECT_NEAR(*left - *died, 1.5, kFrame);
}
