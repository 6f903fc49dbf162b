/*
 * Follows single projectiles from launch to their end: what they hit and for how much, how they
 * turn at walls, and when they go back to the pool. The fixture fires pooled shots past the attack
 * loop, from chosen points and with critical hits and pushes off, so the damage an enemy has taken
 * reads directly as the shot's attack value. Other tests set a projectile up from a table row, or
 * check the shot data, the curve formula and the wall normal by calling them directly.
 */
#include <cmath>

#include "support/BattleTestKit.h"
#include "combat/AttackController.h"
#include "combat/ProjectileController.h"
#include "data/records/SlotData.h"
#include "data/tables/ProjectileChart.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {
constexpr const char* kTag = "Arrow_Red";
}

class ProjectileTest : public BattleTest {
 protected:
  // The heroes are there only after the main scene has started. The stage loop and the heroes are
  // held so that no other enemies or shots get into a test.
  void SetUp() override {
    PlantPlayer();
    StartMain();
    HoldStageLoop();
    HoldHeroes();
    hero = HeroBase::Heroes[0].Get();
    // No critical hit, no push: the damage is the attack value.
    hero->Stat.Atk = 100;
    hero->Stat.CritChance = -1;
    hero->Stat.CritChance2 = -1;
  }
  // Resets the scale because a pooled object keeps that of its last use. The returned pointer
  // stays usable after the shot has ended, since the object is switched off and not destroyed, and
  // tests read its final state.
  ProjectileController* Fire(const AttackData& upgrades, engine::Vector2 at, engine::Vector2 dir, float angle = 0) {
    auto* p = ObjectPooler::SpawnFromPool<ProjectileController>(kTag, {at.x, at.y, 0});
    p->transform()->set_localScale({1, 1, 1});
    p->Setup(hero, upgrades, angle, dir, nullptr);
    return p;
  }
  // So many hit points that no shot here kills it, and no attribute to alter the damage.
  EnemyBase* Sturdy(engine::Vector2 at) {
    EnemyBase* e = PlaceEnemy("e_weak", at);
    e->Stat.MaxHp = e->Stat.CurHp = 1e6;
    e->Stat.Attr = Attr::None;
    return e;
  }
  static double Taken(const EnemyBase* e) { return e->Stat.MaxHp - e->Stat.CurHp; }
  HeroBase* hero = nullptr;
};

// Piercing 2 lets the shot through two enemies and ends it on the third. Each one passed leaves
// 0.8 of the attack value: 100, 80, 64.
TEST_F(ProjectileTest, APiercingShotHitsItsEnemiesAtAFallingAttackValue) {
  EnemyBase* first = Sturdy({0, 0});
  EnemyBase* second = Sturdy({0, 2});
  EnemyBase* third = Sturdy({0, 4});
  EnemyBase* fourth = Sturdy({0, 6});
  AttackData upgrades;
  upgrades.Piercing = 2;
  ProjectileController* p = Fire(upgrades, {0, -3}, {0, 1});
  eng.RunFor(1);
  EXPECT_EQ(Taken(first), 100);
  EXPECT_EQ(Taken(second), 80);
  EXPECT_EQ(Taken(third), 64);
  EXPECT_EQ(Taken(fourth), 0);
  EXPECT_FALSE(p->gameObject()->activeSelf());
}

TEST_F(ProjectileTest, AShotWithoutPiercingIsSpentOnItsFirstEnemy) {
  EnemyBase* first = Sturdy({0, 0});
  EnemyBase* second = Sturdy({0, 2});
  ProjectileController* p = Fire(AttackData{}, {0, -3}, {0, 1});
  eng.RunFor(1);
  EXPECT_EQ(Taken(first), 100);
  EXPECT_EQ(Taken(second), 0);
  EXPECT_FALSE(p->gameObject()->activeSelf());
  // A spent shot is also moved far below the field, not just switched off where it hit.
  EXPECT_EQ(p->transform()->position().y, -100);
}

// The critical hit doubles the shot's own attack value to 200, and the fall for piercing is taken
// from that: the second enemy gets 200 * 0.8 = 160 without a critical hit of its own.
TEST_F(ProjectileTest, AFirstTierCriticalHitIsCarriedIntoTheNextEnemy) {
  hero->Stat.CritChance = 100;
  hero->Stat.CritDmg = 100;
  EnemyBase* first = Sturdy({0, 0});
  EnemyBase* second = Sturdy({0, 2});
  AttackData upgrades;
  upgrades.Piercing = 1;
  Fire(upgrades, {0, -3}, {0, 1});
  // Has to stop between the two hits: the second enemy is only 2 units on, a tenth of a second at
  // speed 20.
  ASSERT_TRUE(eng.RunUntil([&] { return Taken(first) > 0; }, 1));
  hero->Stat.CritChance = -1;  // only the first enemy is hit critically
  eng.RunFor(1);
  EXPECT_EQ(Taken(first), 200);
  EXPECT_EQ(Taken(second), 160);
}

TEST_F(ProjectileTest, TheAttackUpUpgradeRaisesTheShotsAttackValue) {
  EnemyBase* e = Sturdy({0, 0});
  AttackData upgrades;
  upgrades.AtkUp = 2;
  Fire(upgrades, {0, -3}, {0, 1});
  eng.RunFor(1);
  // Each level adds 20 percent of the base value, 100 + 2 * 20; compounding would give 144.
  EXPECT_EQ(Taken(e), 140);
}

TEST_F(ProjectileTest, ABouncingShotTurnsAtTheWallsAndStopsAtTheContactAfterItsLastBounce) {
  AttackData upgrades;
  upgrades.Bounce = 2;
  const engine::Vector2 dir = engine::Vector2{1, 0.1f}.normalized();
  ProjectileController* p = Fire(upgrades, {0, 0}, dir);
  // Gets an entry each time the horizontal heading changes sign, so two bounces make three
  // entries: right, left, right.
  std::vector<float> headings{p->dir.x};
  ASSERT_TRUE(eng.RunUntil(
      [&] {
        // Checked first, so that nothing is recorded from a shot that has already ended.
        if (!p->gameObject()->activeSelf()) return true;
        if ((p->dir.x > 0) != (headings.back() > 0)) headings.push_back(p->dir.x);
        return false;
      },
      4));
  ASSERT_EQ(headings.size(), 3u);
  EXPECT_GT(headings[0], 0);
  EXPECT_LT(headings[1], 0);
  EXPECT_GT(headings[2], 0);
  // The vertical part of the heading is kept by a reflection off a side wall.
  EXPECT_NEAR(std::fabs(p->dir.y), dir.y, 1e-3);
  // The contact that ends the shot finds the counter at 0 and does not take it below.
  EXPECT_EQ(p->bounce, 0);
}

TEST_F(ProjectileTest, AShotWithoutBouncesStopsAtTheFirstWall) {
  ProjectileController* p = Fire(AttackData{}, {0, 0}, {1, 0});
  ASSERT_TRUE(eng.RunUntil([&] { return !p->gameObject()->activeSelf(); }, 2));
  // The limit is on the clock's own reading, not on the time since the shot, so the time SetUp
  // took counts too.
  EXPECT_LT(engine::Time::time, 1.0);
}

// The bounces are written into the shot after Fire, because Setup fills that counter from the
// upgrades and would overwrite it.
TEST_F(ProjectileTest, AShotEndsAtTheEndOfItsLifetime) {
  // Angled straight along the field between the side walls, in a field without enemies.
  ProjectileController* p = Fire(AttackData{}, {0, -11}, {0, 1});
  // Top and bottom walls are 27 units apart; the lifetime ends first at 20 units per second
  // only when nothing is in the way, so the shot is turned back and forth by bounces.
  p->bounce = 100;
  const double start = engine::Time::time;
  ASSERT_TRUE(eng.RunUntil([&] { return !p->gameObject()->activeSelf(); }, 8));
  EXPECT_NEAR(engine::Time::time - start, ProjectileData::kBasicLifetime, 0.05);
}

TEST_F(ProjectileTest, BasicShotDataFollowsTheUpgrades) {
  // The id joins the attribute's colour and the boom level; no attribute, level 0 or level 6
  // leaves it empty. Any push level gives the same chance of 2.5, while the power is 2 plus the
  // level.
  struct Case {
    Attr attr;
    int boom, push;
    const char* boomId;
    float pushProb, pushPower;
  } cases[] = {
      {Attr::Green, 3, 0, "boom_green_3", 0, 2},
      {Attr::Red, 5, 1, "boom_red_5", 2.5f, 3},
      {Attr::Blue, 1, 2, "boom_blue_1", 2.5f, 4},
      {Attr::None, 3, 0, "", 0, 2},
      {Attr::Red, 6, 0, "", 0, 2},
      {Attr::Red, 0, 0, "", 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.boomId);
    HeroStat stat;
    stat.Attr = c.attr;
    AttackData upgrades;
    upgrades.Boom = c.boom;
    upgrades.Push = c.push;
    upgrades.Piercing = 4;
    upgrades.Bounce = 2;
    ProjectileData data;
    data.Setup(stat, upgrades, 20);
    EXPECT_EQ(data.HitDestroyFx, c.boomId);
    EXPECT_EQ(data.HitDestroyResult, c.boomId);
    EXPECT_EQ(data.PushProb, c.pushProb);
    EXPECT_EQ(data.PushPower, c.pushPower);
    EXPECT_EQ(data.PenCount, 4);
    EXPECT_EQ(data.Bounce, 2);
    EXPECT_EQ(data.Angle, 20);
    EXPECT_EQ(data.MoveType, MoveType::Direct);
    EXPECT_EQ(data.Speed, 20);
  }
}

// The bystander stands in the line of fire, so the shot has to fly through it unspent to reach the
// target behind.
TEST_F(ProjectileTest, AnOnlyHitTargetProjectilePassesEveryOtherEnemy) {
  EnemyBase* bystander = Sturdy({0, 0});
  EnemyBase* target = Sturdy({0, 3});
  ProjectileChart row;
  row.OnlyHitTarget = true;
  row.MoveType = MoveType::Direct;
  row.Speed = 20;
  row.Lifetime = 3;
  auto* p = ObjectPooler::SpawnFromPool<ProjectileController>(kTag, {0, -3, 0});
  p->Setup(row, 50.0, {0, 1}, target);
  eng.RunFor(1);
  EXPECT_EQ(Taken(bystander), 0);
  EXPECT_EQ(Taken(target), 50);
  EXPECT_FALSE(p->gameObject()->activeSelf());
  // Set up again without a target, the same object hits the first enemy it meets.
  auto* again = ObjectPooler::SpawnFromPool<ProjectileController>(kTag, {0, -3, 0});
  again->Setup(row, 50.0, {0, 1}, nullptr);
  // A target left over from the first flight would make the reused object pass the bystander
  // again. Without one, the row's target-only flag has no effect.
  EXPECT_FALSE(again->existTarget);
  eng.RunFor(1);
  EXPECT_EQ(Taken(bystander), 50);
}

TEST_F(ProjectileTest, ACurvedFlightFollowsItsCurveToTheTargetThenFliesStraightOn) {
  EnemyBase* target = Sturdy({0, 1});
  // With its collider on, the target would stop the shot at the end of the curve, before the
  // straight flight could be seen.
  target->col->set_enabled(false);
  ProjectileChart row;
  row.MoveType = MoveType::Curve;
  row.Speed = 10;
  row.Lifetime = 3;
  row.BPos1 = {2, 0};
  row.BPos2 = {2, 0};
  row.Bounce = 50;  // the walls turn it, the lifetime ends it
  auto* p = ObjectPooler::SpawnFromPool<ProjectileController>(kTag, {0, -3, 0});
  p->Setup(row, 10.0, {0, 1}, target);
  // Four units at speed 10: 0.8 s on the curve.
  const double start = engine::Time::time;
  eng.RunUntil([&] { return engine::Time::time - start >= 0.4; }, 2);
  // Start and target both have x = 0, so halfway through only the control points can have drawn
  // the shot to the right.
  EXPECT_GT(p->transform()->position().x, 0.5f);
  eng.RunUntil([&] { return engine::Time::time - start >= 0.82; }, 2);
  // At 0.82 s the shot is 0.02 s past the curve's end, about 0.2 units on at speed 10, which the
  // tolerance of 0.3 allows for.
  EXPECT_NEAR(p->transform()->position().y, 1, 0.3);
  EXPECT_GT(p->Rb->velocity().magnitude(), 9.9f);
  EXPECT_TRUE(eng.RunUntil([&] { return !p->gameObject()->activeSelf(); }, 4));
  // The lifetime runs from the launch and includes the 0.8 s on the curve.
  EXPECT_NEAR(engine::Time::time - start, 3, 0.1);
}

TEST_F(ProjectileTest, BezierValueRunsFromTheFirstToTheLastPoint) {
  const engine::Vector2 a{0, 0}, b{0, 4}, c{4, 4}, d{4, 0};
  EXPECT_EQ(ProjectileController::BezierValue(a, b, c, d, 0), a);
  EXPECT_EQ(ProjectileController::BezierValue(a, b, c, d, 1), d);
  // Halfway, the points weigh 1, 3, 3 and 1 eighths: x = (12 + 4) / 8 = 2 and y = (12 + 12) / 8 =
  // 3.
  const engine::Vector2 mid = ProjectileController::BezierValue(a, b, c, d, 0.5f);
  EXPECT_FLOAT_EQ(mid.x, 2);
  EXPECT_FLOAT_EQ(mid.y, 3);
}

// The face is found by going back along the heading, not by taking the nearest one. At {0.95,
// -0.9} the block's right side is 0.05 away and its bottom 0.1, but a shot flying up and to the
// right can't have come in through the right side, so the normal is the bottom's. Likewise a shot
// 0.7 deep in the wall is closer to the far face, yet is still turned back into the field.
TEST(ProjectileWallTest, AShotTurnsAboutTheFaceItCameInThrough) {
  // The left wall of the field: x from -6 to -5, y from -20 to 20; and a box to hit at a corner.
  const engine::Bounds wall{{-5.5f, 0, 0}, {1, 40, 0}};
  const engine::Bounds block{{0, 0, 0}, {2, 2, 0}};
  struct Case {
    const char* name;
    engine::Bounds box;
    engine::Vector2 at, heading, normal;
  };
  const Case cases[] = {
      {"into the side wall, just touching", wall, {-4.95f, 3}, {-0.6f, 0.8f}, {1, 0}},
      {"half a unit deep into the side wall", wall, {-5.45f, 3}, {-0.6f, 0.8f}, {1, 0}},
      {"deeper than half its thickness", wall, {-5.7f, 3}, {-1, 0.2f}, {1, 0}},
      {"up into the block's bottom near its corner", block, {0.95f, -0.9f}, {0.3f, 1}, {0, -1}},
      {"right into the block's side near the same corner", block, {-0.9f, -0.95f}, {1, 0.3f}, {-1, 0}},
      {"down onto the block's top", block, {0.2f, 1.05f}, {0, -1}, {0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::Vector2 n = ProjectileController::EntryNormal(c.box, c.at, c.heading.normalized());
    EXPECT_FLOAT_EQ(n.x, c.normal.x);
    EXPECT_FLOAT_EQ(n.y, c.normal.y);
  }
}
