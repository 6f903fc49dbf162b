// The rolls of a basic shot's hit: the second critical tier's roll first, then the first tier's,
// each applying when at most its chance; then the push roll, a whole number below the push chance.
#include "support/BattleTestKit.h"
#include "combat/ProjectileController.h"
#include "engine/physics/Rigidbody2D.h"
#include "data/records/SlotData.h"
#include "support/RiggedRandom.h"

namespace {
constexpr const char* kTag = "Arrow_Red";
}  // namespace

// Fires single shots with every random roll fixed beforehand. The stats give each outcome its own
// damage: 100 plain, 200 with the first tier, 150 with the second, and 100 * 2 * 1.5 = 300 with
// both, where adding the bonuses would give 250.
class ProjectileRollTest : public BattleTest {
 protected:
  void SetUp() override {
    StartHeldField();
    hero = HeroBase::Heroes[0].Get();
    hero->Stat.Atk = 100;
    hero->Stat.CritDmg = 100;
    hero->Stat.CritDmg2 = 50;
    // Rolls are queued by their range and drawn from the front, so a test must fill the queues
    // before the shot hits.
    rnd = &RiggedRandom::Install();
  }
  EnemyBase* Sturdy(engine::Vector2 at) {
    EnemyBase* e = PlaceEnemy("e_weak", at);
    e->Stat.MaxHp = e->Stat.CurHp = 1e6;
    e->Stat.Attr = Attr::None;
    return e;
  }
  // Fires straight up with no target, so the enemy has to stand above the given point.
  void Fire(const AttackData& upgrades, engine::Vector2 at) {
    auto* p = ObjectPooler::SpawnFromPool<ProjectileController>(kTag, {at.x, at.y, 0});
    p->Setup(hero, upgrades, 0, {0, 1}, nullptr);
  }
  static double Taken(const EnemyBase* e) { return e->Stat.MaxHp - e->Stat.CurHp; }
  HeroBase* hero = nullptr;
  RiggedRandom* rnd = nullptr;
};

TEST_F(ProjectileRollTest, EachCriticalTierAppliesWhenItsRollIsAtMostItsChance) {
  // A chance of -1 switches a tier off, because even a roll of 0 is above it; a chance of 0 still
  // applies on a roll of exactly 0.
  struct Case {
    const char* name;
    float chance, chance2;
    float r2, r1;  // in the order they are drawn
    double dealt;
  } cases[] = {
      {"chance 0 and a roll of exactly 0", 0, -1, 100, 0, 200},
      {"chance 0 and the smallest roll above it", 0, -1, 100, 1e-6f, 100},
      {"chance 100 and a roll of 100", 100, -1, 100, 100, 200},
      {"roll on the chance", 37.5f, -1, 100, 37.5f, 200},
      {"roll just above the chance", 37.5f, -1, 100, 37.50001f, 100},
      {"second tier on its chance", -1, 20, 20, 100, 150},
      {"second tier just above", -1, 20, 20.0001f, 100, 100},
      {"both tiers, the second on top of the first", 10, 10, 0, 0, 300},
      {"the first roll drawn is the second tier's", 0, 0, 0, 100, 150},
      {"the second roll drawn is the first tier's", 0, 0, 100, 0, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    hero->Stat.CritChance = c.chance;
    hero->Stat.CritChance2 = c.chance2;
    rnd->Floats(0.0f, 100.0f) = {c.r2, c.r1};
    // The push roll is drawn even without a push upgrade, so it gets a value as well.
    rnd->Ints(0, 100) = {99};
    EnemyBase* e = Sturdy({0, 0});
    Fire(AttackData{}, {0, -3});
    eng.RunFor(0.5);
    // An empty queue proves that both tiers were rolled, including one whose chance is -1.
    EXPECT_TRUE(rnd->Floats(0.0f, 100.0f).empty());
    EXPECT_EQ(Taken(e), c.dealt);
    // The next case puts its enemy on the same spot, and this one would take the shot instead.
    e->Destroy();
  }
}

// With a push upgrade the chance is 2.5: the rolls 0, 1 and 2 push for one second, 3 does not;
// without one nothing pushes, not even a roll of 0.
TEST_F(ProjectileRollTest, APushNeedsARollBelowThePushChanceAndLastsOneSecond) {
  // The row with push 3 still needs a roll below 2.5: a higher level pushes harder, not more
  // often.
  struct Case {
    int push;
    int roll;
    bool pushed;
  } cases[] = {{1, 0, true}, {1, 2, true}, {1, 3, false}, {1, 99, false}, {3, 2, true}, {0, 0, false}};
  hero->Stat.CritChance = -1;
  hero->Stat.CritChance2 = -1;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "push " << c.push << " roll " << c.roll);
    rnd->Floats(0.0f, 100.0f) = {100, 100};
    rnd->Ints(0, 100) = {c.roll};
    EnemyBase* e = PlaceEnemy("e_weak", {0, 0}, 1, true);
    e->Stat.MaxHp = e->Stat.CurHp = 1e6;
    AttackData upgrades;
    upgrades.Push = c.push;
    Fire(upgrades, {0, -2});
    // Stops on the frame of the hit, so that the stun is checked and timed from its start.
    ASSERT_TRUE(eng.RunUntil([&] { return Taken(e) > 0; }, 1));
    EXPECT_TRUE(rnd->Ints(0, 100).empty());
    EXPECT_EQ(e->isStunned, c.pushed);
    if (c.pushed) {
      // The push makes the body a hundred times heavier for as long as the stun lasts, and its end
      // must put the mass back to 1.
      EXPECT_EQ(e->Rb->mass(), 100);
      const double t0 = engine::Time::time;
      ASSERT_TRUE(eng.RunUntil([&] { return !e->isStunned; }, 3));
      EXPECT_NEAR(engine::Time::time - t0, 1, 0.03);
      EXPECT_EQ(e->Rb->mass(), 1);
    }
    e->Destroy();
  }
}
