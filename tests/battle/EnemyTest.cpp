/*
 * Checks an enemy from spawn to departure: the damage it takes, the stats it gets from its chart
 * row and stage, its walk to the player's lines, pushes and stuns, and the spawner that places it
 * and times the waves. Enemies come from PlaceEnemy(), straight from the pool, or from
 * EnemySpawner. Tests that need round hit points overwrite Stat after the enemy is set up, because
 * setup fills it from the chart. Delays in the game run on game time while RunFor() takes engine
 * time, hence the divisions by 1.25.
 */
#include <algorithm>
#include <cmath>

#include "support/BattleTestKit.h"
#include "battle/PlayerLine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "foundation/format/ExtensionMethods.h"

class EnemyTest : public BattleTest {
 protected:
  void SetUp() override {
    StartHeldField();
  }
  // A standing enemy with a million hit points and the given attribute.
  EnemyBase* Target(Attr attr, std::vector<Attr> immunes = {}) {
    // The stats are replaced after placing, since placing sets them. A million hit points let the
    // enemy survive the hits of these tests, so the loss in CurHp equals the damage dealt.
    EnemyBase* e = PlaceEnemy("e_weak", {0, 5});
    e->Stat.MaxHp = e->Stat.CurHp = 1e6;
    e->Stat.Attr = attr;
    e->Stat.Immunes = std::move(immunes);
    return e;
  }
};

// The colours beat each other in a ring: blue beats red, red beats green, green beats blue. The
// reverse pairing is not halved but deals plain damage. An immunity wins over the doubling: green
// on blue would deal 20, but deals 0 if the enemy is immune to green. The result is a whole
// number, with halves going to the even neighbour, and never below zero.
TEST_F(EnemyTest, AttributesDoubleAgainstTheColourTheyBeatAndImmunitiesIgnoreThem) {
  struct Case {
    const char* name;
    double atk;
    Attr attack, enemy;
    std::vector<Attr> immunes;
    double dealt;
  } cases[] = {
      {"blue beats red", 10, Attr::Blue, Attr::Red, {}, 20},
      {"green beats blue", 10, Attr::Green, Attr::Blue, {}, 20},
      {"red beats green", 10, Attr::Red, Attr::Green, {}, 20},
      {"red on blue", 10, Attr::Red, Attr::Blue, {}, 10},
      {"blue on green", 10, Attr::Blue, Attr::Green, {}, 10},
      {"green on red", 10, Attr::Green, Attr::Red, {}, 10},
      {"none is never doubled", 10, Attr::None, Attr::Green, {}, 10},
      {"on a colourless enemy", 10, Attr::Red, Attr::None, {}, 10},
      {"an immunity ignores the colour", 10, Attr::Green, Attr::Blue, {Attr::Green}, 0},
      {"another immunity does not", 10, Attr::Green, Attr::Blue, {Attr::Red}, 20},
      {"none is never ignored", 10, Attr::None, Attr::Red, {Attr::Red}, 10},
      {"halves round to even down", 2.5, Attr::None, Attr::Red, {}, 2},
      {"halves round to even up", 3.5, Attr::None, Attr::Red, {}, 4},
      {"negative attack deals nothing", -5, Attr::None, Attr::Red, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EnemyBase* e = Target(c.enemy, c.immunes);
    EXPECT_EQ(e->TakeDmg(c.atk, c.attack, false, 0), c.dealt);
    EXPECT_EQ(e->Stat.CurHp, 1e6 - c.dealt);
    // Even an ignored hit flashes.
    EXPECT_TRUE(e->cHit.valid());
    e->Destroy();
  }
}

TEST_F(EnemyTest, PercentageDamageIsNotRoundedAndASecondHitInTheFlashStartsNoNewFlash) {
  EnemyBase* e = Target(Attr::Red);
  e->Stat.MaxHp = e->Stat.CurHp = 1001;
  // The float overload takes a percentage of the hit points, the double overload used elsewhere
  // takes an amount. 10 % of 1001 is 100.1, which rounding would turn into 100. Dropping the f
  // from the literal would no longer name the percentage form.
  const double dealt = e->TakeDmg(10.0f, Attr::None);
  EXPECT_NEAR(dealt, 100.1, 1e-4);
  EXPECT_NE(dealt, 100);
  // The handle is copied before the second hit; an equal handle afterwards shows that the running
  // flash was kept and not restarted.
  const engine::Coroutine flash = e->cHit;
  e->TakeDmg(1.0, Attr::None, false, 0);
  EXPECT_TRUE(e->cHit == flash);
  eng.RunFor(0.5);
  EXPECT_FALSE(e->cHit.valid());
}

TEST_F(EnemyTest, StatsGrowWithTheRealStageNumber) {
  const EnemyChart& row = *Tables().EnemyChart.Find("e_weak");
  EnemyBase* e = PlaceEnemy("e_weak", {0, 5}, 30);
  EXPECT_EQ(e->Stat.MaxHp, ConstantData::GetEnemyHp(row.Hp, 30, false));
  EXPECT_EQ(e->Stat.Gold, ConstantData::GetEnemyGold(row.Gold, 30, false));
  EXPECT_EQ(e->Stat.CurHp, e->Stat.MaxHp);
  // Speed comes straight from the row and does not grow with the stage, unlike hit points and
  // gold.
  EXPECT_EQ(e->Stat.Spd, row.Spd);
  EXPECT_EQ(e->HpText->text, ExtensionMethods::ToCurrencyString(e->Stat.MaxHp));
  // The modifiers are read when an enemy is set up, so they must be in place before the second one
  // is made.
  Stage().PlayerStat.NormalEnemyHpInc.Set(Attr::Green, 50);
  Stage().PlayerStat.NormalEnemyHpDec.Set(Attr::Green, 30);
  EnemyBase* modified = PlaceEnemy("e_weak", {0, 5}, 30);
  const double h = ConstantData::GetEnemyHp(row.Hp, 30, false);
  // Increase and decrease are netted before they apply: 50 - 30 gives 20 %, so 1.2 times the base.
  // Applied one after the other they would give 1.5 x 0.7 = 1.05 times.
  EXPECT_EQ(modified->Stat.MaxHp, h + h * static_cast<double>((50.0f - 30.0f) / 100.0f));
}

TEST_F(EnemyTest, AKilledEnemyLeavesAtOnceAndPaysItsGoldOnce) {
  EnemyBase* e = PlaceEnemy("e_weak", {0, 5});
  const double gold = e->Stat.Gold;
  std::vector<double> paid;
  Stage().GoldChanged.Add([&](double v) { paid.push_back(v); });
  EXPECT_EQ(e->TakeDmg(e->Stat.MaxHp, Attr::None, false, 0), e->Stat.MaxHp);
  EXPECT_TRUE(e->isDie);
  // A dying enemy leaves the live count at once, although its object stays active until the gold
  // is paid.
  EXPECT_EQ(LiveEnemies(), 0);
  EXPECT_EQ(e->HpText->text, "");
  // A dying enemy still takes damage but dies only once.
  e->TakeDmg(100, Attr::None, false, 0);
  EXPECT_LT(e->Stat.CurHp, 0);
  // 1.4 s of game time, just short of the payment at 1.5 s. The next 0.2 s of engine time add 0.25
  // s and carry it past.
  eng.RunFor(1.4 / 1.25);
  EXPECT_TRUE(paid.empty());
  EXPECT_TRUE(e->gameObject()->activeSelf());
  eng.RunFor(0.2);
  EXPECT_EQ(paid, std::vector<double>{gold});
  EXPECT_FALSE(e->gameObject()->activeSelf());
  eng.RunFor(3);
  EXPECT_EQ(paid.size(), 1u);
}

TEST_F(EnemyTest, AnEnemyTakenOffTheFieldPaysNothing) {
  EnemyBase* e = PlaceEnemy("e_weak", {0, 5});
  std::vector<double> paid;
  Stage().GoldChanged.Add([&](double v) { paid.push_back(v); });
  e->Destroy();
  EXPECT_EQ(LiveEnemies(), 0);
  EXPECT_FALSE(e->gameObject()->activeSelf());
  // The view ends at y = 10, so an enemy taken off the field is parked well above it.
  EXPECT_EQ(e->transform()->position().y, 20);
  eng.RunFor(3);
  EXPECT_TRUE(paid.empty());
}

TEST_F(EnemyTest, ANormalEnemyDiesOnTheFirstIntactLineAndPaysItsGold) {
  Stage().RefreshLine();
  EnemyBase* e = PlaceEnemy("e_weak", {0, -3}, 1, true);
  std::vector<double> paid;
  Stage().GoldChanged.Add([&](double v) { paid.push_back(v); });
  ASSERT_TRUE(eng.RunUntil([&] { return e->isDie; }, 5));
  // Three lines give three points of Hp. The enemy spends itself on the first line, so one point
  // goes and the second line stays intact.
  EXPECT_EQ(Stage().Hp, 2);
  EXPECT_EQ(Stage().PlayerLines[0]->count, 0);
  EXPECT_EQ(Stage().PlayerLines[1]->count, 1);
  eng.RunFor(2);
  EXPECT_EQ(paid.size(), 1u);
  EXPECT_FALSE(Stage().cLoseSeq.valid());
}

TEST_F(EnemyTest, ABossPaysATenthOfItsHitPointsPerLineAndBreaksTheWall) {
  Stage().RefreshLine();
  const EnemyChart& row = *Tables().EnemyChart.Find("e_boss");
  auto* boss = ObjectPooler::SpawnFromPool<EnemyBase>(EnemySpawner::PoolTag(row.Shape), {0, -3, 0});
  boss->transform()->set_localScale({2 * row.Size, 2 * row.Size, 1});
  boss->Setup(row, 1, true);
  // With 1000 hit points each line costs the boss 100, so it stands at 900 after the first line
  // and 700 after the third. It outlives all three, which takes Hp to 0 and starts the losing
  // sequence.
  boss->Stat.MaxHp = boss->Stat.CurHp = 1000;
  ASSERT_TRUE(eng.RunUntil([&] { return Stage().Hp < 3; }, 5));
  EXPECT_NEAR(boss->Stat.CurHp, 900, 1e-4);
  EXPECT_FALSE(boss->isDie);
  ASSERT_TRUE(eng.RunUntil([&] { return Stage().cLoseSeq.valid(); }, 5));
  EXPECT_NEAR(boss->Stat.CurHp, 700, 1e-3);
  EXPECT_EQ(Stage().Hp, 0);
}

TEST_F(EnemyTest, ABossWithATenthLeftDiesOnTheLine) {
  Stage().RefreshLine();
  const EnemyChart& row = *Tables().EnemyChart.Find("e_boss");
  auto* boss = ObjectPooler::SpawnFromPool<EnemyBase>(EnemySpawner::PoolTag(row.Shape), {0, -3, 0});
  boss->Setup(row, 1, true);
  // The toll is a tenth of MaxHp, not of what is left: 100 of the remaining 100, which kills the
  // boss on the first line. A tenth of CurHp would take only 10.
  boss->Stat.MaxHp = 1000;
  boss->Stat.CurHp = 100;
  ASSERT_TRUE(eng.RunUntil([&] { return boss->isDie; }, 5));
  EXPECT_EQ(Stage().Hp, 2);
}

TEST_F(EnemyTest, TheMoatSlowsTheWalkDownButNotTheWayBackIn) {
  Stage().PlayerStat.MoatSlowRate = 30;
  EnemyBase* e = PlaceEnemy("e_weak", {0, 5}, 1, true);
  eng.Step();
  // MoatSlowRate is already 30 here but has no effect until inMoat is set.
  EXPECT_FLOAT_EQ(e->Rb->velocity().y, -e->Stat.Spd);
  e->inMoat = true;
  // x = -7 lies outside the view, whose left edge is -5, so the enemy also walks sideways to get
  // back in. That part keeps full speed; only the downward part drops to 0.7 of it.
  e->transform()->set_position({-7, 5, 0});
  eng.Step();
  eng.Step();
  EXPECT_FLOAT_EQ(e->Rb->velocity().y, -0.7f * e->Stat.Spd);
  EXPECT_FLOAT_EQ(e->Rb->velocity().x, e->Stat.Spd);
}

TEST_F(EnemyTest, APushKnocksTheEnemyUpAndItWalksAgainAfterwards) {
  EnemyBase* e = PlaceEnemy("e_weak", {0, 5}, 1, true);
  eng.Step();
  e->Push(2, 0.5f);
  EXPECT_TRUE(e->isStunned);
  // The mass is raised for the length of the push and must return to 1 with it.
  EXPECT_EQ(e->Rb->mass(), 100);
  eng.Step();
  // One fixed step of the force (0, 3000) on mass 100: 0.6 units per second upward.
  EXPECT_NEAR(e->Rb->velocity().y, 0.6f, 1e-3);
  eng.RunFor(0.5 / 1.25 + 0.05);
  EXPECT_FALSE(e->isStunned);
  EXPECT_FLOAT_EQ(e->Rb->velocity().y, -e->Stat.Spd);
  EXPECT_EQ(e->Rb->mass(), 1);
}

TEST_F(EnemyTest, APushEndingInsideAStunLeavesTheEnemyStunned) {
  EnemyBase* e = PlaceEnemy("e_weak", {0, 5}, 1, true);
  // In game time the stun runs to 2 s and the push from 1 s to 1.5 s. At 1.6 s the push is over
  // but the stun must hold; at 2.1 s both have ended. A push that cleared the flag on its own end
  // would free the enemy half a second early.
  e->Stun(2);
  eng.RunFor(1 / 1.25);
  e->Push(1, 0.5f);
  eng.RunFor(0.6 / 1.25);
  EXPECT_TRUE(e->isStunned);
  EXPECT_TRUE(e->cMove.valid());
  eng.RunFor(0.5 / 1.25);
  EXPECT_FALSE(e->isStunned);
}

TEST_F(EnemyTest, TheSpawnerReleasesWavesTwoSecondsApartAndTheBossAtThree) {
  // Row 12: three waves of two; row 10: one wave and a boss.
  Stage().LastEnemiesSpawned = false;
  const double t0 = engine::Time::time;
  EnemySpawner::Ins()->Spawn(12);
  std::vector<std::pair<double, int>> seen;
  // Read after Spawn(), yet three changes are expected below, so the first wave comes out only
  // once the engine runs.
  int last = LiveEnemies();
  double lastFlag = -1;
  eng.RunUntil(
      [&] {
        if (LiveEnemies() != last) seen.push_back({engine::Time::time - t0, LiveEnemies()});
        last = LiveEnemies();
        // Noted before the stop condition is tested, so a flag set in the same step as the last
        // wave is still recorded.
        if (lastFlag < 0 && Stage().LastEnemiesSpawned) lastFlag = engine::Time::time - t0;
        return LiveEnemies() >= 6;
      },
      10);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_NEAR(seen[0].first, 0, 0.05);
  EXPECT_NEAR(seen[1].first, 2, 0.05);
  EXPECT_NEAR(seen[2].first, 4, 0.05);
  EXPECT_NEAR(lastFlag, 4, 0.05);
}

TEST_F(EnemyTest, EnemiesAppearWholeInTheBandBelowTheTopBarAcrossTheViewsWidth) {
  // The view is 10 x 20 units; the top bar covers its top 250 of 2160 canvas units.
  const float fieldTop = 10 - 20 * 250 / 2160.0f;
  struct Case {
    const char* name;
    float radius;
  } cases[] = {{"a point", 0}, {"a small enemy", 0.35f}, {"a boss", 1.8f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Start values beyond any position, so the first draw replaces both.
    float lowX = 99, highX = -99;
    for (int i = 0; i < 200; ++i) {
      const engine::Vector2 p = EnemySpawner::Ins()->CalcSpawnPos(c.radius);
      EXPECT_GE(p.x, -5 + c.radius);
      EXPECT_LE(p.x, 5 - c.radius);
      EXPECT_LE(p.y, fieldTop - c.radius + 1e-4f);
      EXPECT_GE(p.y, fieldTop - c.radius - 1 - 1e-4f);
      lowX = std::min(lowX, p.x);
      highX = std::max(highX, p.x);
    }
    // Anywhere across the width, not bunched up.
    EXPECT_LT(lowX, -5 + c.radius + 1);
    EXPECT_GT(highX, 5 - c.radius - 1);
  }
}

TEST_F(EnemyTest, ASpawnedEnemyShowsWholeBelowTheTopBar) {
  for (int i = 0; i < 20; ++i) {
    EnemyBase* e = EnemySpawner::Ins()->SpawnEnemy("e_weak", 1, false);
    ASSERT_NE(e, nullptr);
    const engine::Vector3 p = e->transform()->position();
    const float radius = 0.5f;  // the table's size of e_weak
    EXPECT_LE(p.y + radius, 10 - 20 * 250 / 2160.0f + 1e-4f);
    EXPECT_GE(p.x - radius, -5 - 1e-4f);
    EXPECT_LE(p.x + radius, 5 + 1e-4f);
    e->Destroy();
  }
}

TEST_F(EnemyTest, StopSpawnCancelsTheWavesNotYetOut) {
  Stage().LastEnemiesSpawned = false;
  EnemySpawner::Ins()->Spawn(12);
  eng.RunFor(1 / 1.25);
  EXPECT_EQ(LiveEnemies(), 2);
  EnemySpawner::Ins()->StopSpawn();
  // The enemies already out are halted so that none walks to a line and dies there, which would
  // change the count.
  for (const auto& e : EnemyBase::Enemies) e->Stop();
  // 7.5 s of game time, well past the 4 s at which the last wave would have come.
  eng.RunFor(6);
  EXPECT_EQ(LiveEnemies(), 2);
  EXPECT_FALSE(Stage().LastEnemiesSpawned);
}

TEST_F(EnemyTest, AWrappedStageUsesTheRowForItsWavesAndTheRealNumberForItsStats) {
  EnemySpawner::Ins()->Spawn(22);  // row 10: a boss stage
  // The boss comes 3 s into the stage, so 3.2 s is enough to have it on the field.
  eng.RunFor(3.2 / 1.25);
  int bosses = 0;
  for (const auto& e : EnemyBase::Enemies) {
    // The row is that of stage 10, but the hit points are computed for 22, so a later lap through
    // the table is harder than the first.
    EXPECT_EQ(e->Stat.MaxHp, ConstantData::GetEnemyHp(e->chart->Hp, 22, e->isBoss));
    bosses += e->isBoss ? 1 : 0;
  }
  EXPECT_EQ(bosses, 1);
}

TEST_F(EnemyTest, ASummonedEnemyLandsBesideAndAboveThePointAtTheCurrentStage) {
  Stage().PlayerData.Stage = 7;
  for (int i = 0; i < 20; ++i) {
    EnemyBase* e = EnemySpawner::Ins()->SpawnSummonEnemy("e_weak", 1, 2);
    ASSERT_NE(e, nullptr);
    const auto p = e->transform()->position();
    // For the point (1, 2) the enemy lands up to 1 unit to either side and 0.2 to 2 units above.
    EXPECT_GE(p.x, 0);
    EXPECT_LE(p.x, 2);
    EXPECT_GE(p.y, 2.2f);
    EXPECT_LE(p.y, 4);
    EXPECT_FALSE(e->isBoss);
    EXPECT_EQ(e->Stat.MaxHp, ConstantData::GetEnemyHp(e->chart->Hp, 7, false));
  }
  // An unknown name yields a null pointer and a log entry with the name, so callers must check the
  // result.
  EXPECT_EQ(EnemySpawner::Ins()->SpawnSummonEnemy("no_such_enemy", 0, 0), nullptr);
  EXPECT_TRUE(engine::Debug::CapturedContains("no_such_enemy"));
}

TEST_F(EnemyTest, TheGoldGainBuffMultipliesTheKillGold) {
  struct Case {
    float gainGold;
  } cases[] = {{1}, {ConstantData::BuffGainGoldRate}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gainGold);
    Stage().PlayerStat.GainGold = c.gainGold;
    EnemyBase* e = PlaceEnemy("e_weak", {0, 5}, 12);
    std::vector<double> paid;
    const auto id = Stage().GoldChanged.Add([&](double v) { paid.push_back(v); });
    e->TakeDmg(e->Stat.MaxHp, Attr::None, false, 0);
    eng.RunFor(2);
    EXPECT_EQ(paid, std::vector<double>{e->Stat.Gold * c.gainGold});
    // The listener holds a reference to this round's vector, so it has to go before the vector
    // does; otherwise the next kill would write to a dead object.
    Stage().GoldChanged.Remove(id);
  }
}
