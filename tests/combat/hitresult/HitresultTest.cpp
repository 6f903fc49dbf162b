// Hit-result rows on enemies (the chance gate, both critical tiers, push, stun) and the enemy and
// ally groups of skill and impact sequences: whom they reach, when, and what a stop cancels.
#include <algorithm>

#include "support/BattleTestKit.h"
#include "battle/skills/SkillController.h"
#include "combat/ProjectileController.h"
#include "combat/hitresult/HitresultManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/NumberLog.h"
#include "support/RiggedRandom.h"

namespace {

HitresultChart Row(HitType type, float prob, float value, float valuePercent, float duration = 0) {
  HitresultChart r;
  r.Id = "test_row";
  r.Type = type;
  r.Prob = prob;
  r.FactorOwner = FactorOwner::Caster;
  r.Value = value;
  r.ValuePercent = valuePercent;
  r.DurationTime = duration;
  return r;
}

ResultGroupChart EnemyGroup(TargetDetail detail, int count, const std::string& hitresult = "hr_dmg") {
  ResultGroupChart g;
  g.Id = "test_group";
  g.TargetType = TargetType::Enemy;
  g.TargetDetail = detail;
  g.TargetCount = count;
  g.Hitresult = hitresult;
  return g;
}

}  // namespace

class HitresultTest : public BattleTest {
 protected:
  void SetUp() override {
    StartHeldField();
    hero = HeroBase::Heroes[0].Get();
    hero->Stat.Atk = 100;
    hero->Stat.Attr = Attr::None;
    hero->Stat.CritChance = -1;
    hero->Stat.CritChance2 = -1;
    hero->Stat.CritDmg = 100;
    hero->Stat.CritDmg2 = 50;
    results = HitresultManager::Ins();
    ASSERT_NE(results, nullptr);
    numbersOwner = engine::GameObject::Create("NumberLog");
    DamageNumbers::Install(*numbersOwner, &numbers);
    rnd = &RiggedRandom::Install();
  }
  // Runs frames until s seconds of game time have passed (the game runs faster than real time).
  void RunGame(double s) {
    const double end = engine::Time::time + s;
    eng.RunUntil([&] { return engine::Time::time >= end; }, s * 4 + 1);
  }
  EnemyBase* Sturdy(engine::Vector2 at) {
    EnemyBase* e = PlaceEnemy("e_weak", at);
    e->Stat.MaxHp = e->Stat.CurHp = 1e6;
    e->Stat.Attr = Attr::None;
    // A reused pool object's body still stands where it was parked.
    e->Rb->set_position(at);
    return e;
  }
  static double Taken(const EnemyBase* e) { return e->Stat.MaxHp - e->Stat.CurHp; }
  // Runs the groups as the hero's skill sequence.
  void Cast(std::vector<ResultGroupChart> groups, SkillType type = SkillType::Active) {
    hero->SkillCon->StartCoroutine(results->ResultGroupSequence(std::move(groups), hero, type));
  }
  HeroBase* InSlot(int slot) {
    for (const auto& h : HeroBase::Heroes)
      if (h && h->Data && h->Data->SlotNo == slot) return h.Get();
    return nullptr;
  }

  HeroBase* hero = nullptr;
  HitresultManager* results = nullptr;
  RiggedRandom* rnd = nullptr;
  NumberLog numbers;
  engine::GameObject* numbersOwner = nullptr;
};

TEST_F(HitresultTest, ARowAppliesWhenTheWholeRollIsAtMostItsChance) {
  struct Case {
    float prob;
    int roll;
    bool applies;
  } cases[] = {{0, 0, true}, {0, 1, false}, {50, 50, true}, {50, 51, false}, {99, 99, true}, {150, 99, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "prob " << c.prob << " roll " << c.roll);
    numbers.shown.clear();
    rnd->Ints(0, 100) = {c.roll};
    rnd->Floats(0.0f, 100.0f) = {100, 100};
    EnemyBase* e = Sturdy({0, 2});
    results->SendHitresult({Row(HitType::Dmg, c.prob, 10, 0)}, e, hero);
    EXPECT_TRUE(rnd->Ints(0, 100).empty());
    EXPECT_EQ(Taken(e), c.applies ? 10 : 0);
    EXPECT_EQ(numbers.shown.size(), c.applies ? 1u : 0u);
    e->Destroy();
  }
}

// Base 100 (the percent of the attack); the first tier doubles it, the second adds half on top.
// Both tests are strict, and the second tier's roll is drawn first.
TEST_F(HitresultTest, BothCriticalTiersTestBelowTheirChanceAndStack) {
  struct Case {
    const char* name;
    float chance, chance2;
    float r2, r1;
    double dealt;
    bool crit1, crit2;
  } cases[] = {
      {"first tier roll on its chance misses", 37.5f, -1, 100, 37.5f, 100, false, false},
      {"first tier roll just below", 37.5f, -1, 100, 37.49f, 200, true, false},
      {"chance 0 and a roll of 0 misses", 0, 0, 0, 0, 100, false, false},
      {"second tier alone", -1, 20, 19.9f, 100, 150, false, true},
      {"both, the second on top of the first", 10, 10, 0, 0, 300, true, true},
      {"the first roll drawn is the second tier's", 10, 10, 0, 100, 150, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    numbers.shown.clear();
    hero->Stat.CritChance = c.chance;
    hero->Stat.CritChance2 = c.chance2;
    rnd->Ints(0, 100) = {0};
    rnd->Floats(0.0f, 100.0f) = {c.r2, c.r1};
    EnemyBase* e = Sturdy({0, 2});
    results->SendHitresult({Row(HitType::Dmg, 100, 0, 100)}, e, hero);
    EXPECT_DOUBLE_EQ(Taken(e), c.dealt);
    ASSERT_EQ(numbers.shown.size(), 1u);
    EXPECT_EQ(numbers.shown[0].isCrit, c.crit1);
    EXPECT_EQ(numbers.shown[0].isCrit2, c.crit2);
    e->Destroy();
  }
}

TEST_F(HitresultTest, PushAndStunHoldTheEnemyForTheirTime) {
  struct Case {
    HitType type;
    float duration;
  } cases[] = {{HitType::Push, 0.5f}, {HitType::Stun, 0.8f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    rnd->Ints(0, 100) = {0};
    EnemyBase* e = PlaceEnemy("e_weak", {0, 2}, 1, true);
    e->Stat.MaxHp = e->Stat.CurHp = 1e6;
    results->SendHitresult({Row(c.type, 100, 3, 0, c.duration)}, e, hero);
    EXPECT_TRUE(e->isStunned);
    if (c.type == HitType::Push) {
      EXPECT_EQ(e->Rb->mass(), 100);
    }
    EXPECT_EQ(Taken(e), 0);
    const double t0 = engine::Time::time;
    ASSERT_TRUE(eng.RunUntil([&] { return !e->isStunned; }, 3));
    EXPECT_NEAR(engine::Time::time - t0, c.duration, 0.05);
    e->Destroy();
  }
}

// A damage row whose factor is the target's deals nothing, yet its hit effect shows; buff and
// summon rows do nothing on an enemy.
TEST_F(HitresultTest, RowsThatDoNothingOnAnEnemyStillShowTheirHitEffect) {
  auto active = [] {
    int n = 0;
    for (auto* go : ObjectPooler::GetAllPools("FxHitRed"))
      if (go->activeSelf()) ++n;
    return n;
  };
  HitresultChart target = Row(HitType::Dmg, 100, 50, 100);
  target.FactorOwner = FactorOwner::Target;
  target.HitFx = "HitFxRed";
  HitresultChart buff = Row(HitType::Buff, 100, 0, 10, 5);
  HitresultChart summon = Row(HitType::Summon, 100, 0, 0, 5);
  summon.SummonIds = {"minion_a"};
  rnd->Ints(0, 100) = {0, 0, 0};
  EnemyBase* e = Sturdy({0, 2});
  const int before = active();
  results->SendHitresult({target, buff, summon}, e, hero);
  EXPECT_EQ(Taken(e), 0);
  EXPECT_TRUE(numbers.shown.empty());
  EXPECT_FALSE(e->isStunned);
  EXPECT_EQ(active(), before + 1);
}

// Each case on enemies of its own pool, so no case meets the bodies another one parked.
TEST_F(HitresultTest, ClosestTakesAsManyAsThereAreAndAllTakesEveryTarget) {
  struct Case {
    TargetDetail detail;
    int count;
    int placed;
    int hit;
    const char* enemy;
  } cases[] = {{TargetDetail::Closest, 3, 2, 2, "e_weak"},
               {TargetDetail::Closest, 1, 3, 1, "e_fast"},
               {TargetDetail::All, 0, 3, 3, "e_boss"},
               {TargetDetail::Side, 3, 2, 0, "e_weak"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "detail " << static_cast<int>(c.detail) << " count " << c.count);
    std::vector<EnemyBase*> placed;
    for (int i = 0; i < c.placed; ++i) {
      EnemyBase* e = PlaceEnemy(c.enemy, {-2.0f + 2.0f * static_cast<float>(i), 1.0f + static_cast<float>(i)});
      e->Stat.MaxHp = e->Stat.CurHp = 1e6;
      e->Stat.Attr = Attr::None;
      placed.push_back(e);
    }
    eng.Step();
    Cast({EnemyGroup(c.detail, c.count)});
    eng.Step();
    int hit = 0;
    for (EnemyBase* e : placed) hit += Taken(e) > 0 ? 1 : 0;
    EXPECT_EQ(hit, c.hit);
    if (c.detail == TargetDetail::Closest && c.count == 1) {
      EXPECT_GT(Taken(hero->Range->Targets[0].Get()), 0);
    }
    for (EnemyBase* e : placed) e->Destroy();
  }
}

// Circles of radius 1.5 around the two nearest enemies: the third enemy overlaps both and is hit
// twice, the two chosen once each.
TEST_F(HitresultTest, ACircleGroupHitsAroundEachChosenTargetAndTwiceWhereCirclesOverlap) {
  ResultGroupChart g = EnemyGroup(TargetDetail::Closest, 2);
  g.RangeType = RangeType::Circle;
  g.AddDelayTarget = true;
  g.RnageSize = {1.5f};
  const engine::Vector2 h = hero->transform()->position();
  EnemyBase* a = Sturdy({h.x + 1.5f, 2});
  EnemyBase* b = Sturdy({h.x + 4.5f, 2});
  EnemyBase* c = Sturdy({h.x + 3.0f, 3.2f});
  EnemyBase* far = Sturdy({h.x + 3.0f, 7});
  eng.Step();
  ASSERT_GE(hero->Range->Targets.size(), 2u);
  ASSERT_EQ(hero->Range->Targets[0].Get(), a);
  ASSERT_EQ(hero->Range->Targets[1].Get(), b);
  const double one = 5 + 100 * 120 / 100.0;  // the fixture's row: 5 plus 120 % of the attack
  Cast({g});
  eng.Step();
  EXPECT_DOUBLE_EQ(Taken(a), one);
  EXPECT_DOUBLE_EQ(Taken(b), one);
  EXPECT_DOUBLE_EQ(Taken(c), 2 * one);
  EXPECT_EQ(Taken(far), 0);
}

// An enemy group that finds no enemy fires its projectiles straight up from the caster's anchor;
// aimed at a target only for ActiveEnemyTarget skills.
TEST_F(HitresultTest, AGroupWithoutTargetFiresStraightUpAndAnAimedSkillTowardsItsTarget) {
  ResultGroupChart g = EnemyGroup(TargetDetail::Closest, 1);
  g.Projectile = "arrow_pair";
  const engine::Vector2 anchor = hero->ProjectileAnchor->position();
  Cast({g}, SkillType::ActiveEnemyTarget);
  eng.Step();
  ASSERT_EQ(FlyingProjectiles("Arrow"), 2);
  std::vector<float> xs;
  for (auto* go : ObjectPooler::GetAllPools("Arrow")) {
    if (!go->activeSelf()) continue;
    auto* p = go->GetComponent<ProjectileController>();
    EXPECT_FALSE(p->existTarget);
    EXPECT_NEAR(p->pos.y, anchor.y, 1e-4);
    xs.push_back(p->pos.x - anchor.x);
  }
  std::sort(xs.begin(), xs.end());
  EXPECT_NEAR(xs[0], -0.5f, 1e-4);
  EXPECT_NEAR(xs[1], 0.5f, 1e-4);
  RunGame(5);
  ASSERT_EQ(FlyingProjectiles("Arrow"), 0);

  struct Case {
    SkillType type;
    bool aimed;
  } cases[] = {{SkillType::ActiveEnemyTarget, true}, {SkillType::Active, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EnemyBase* e = Sturdy({anchor.x + 5, 3});
    eng.Step();
    Cast({g}, c.type);
    eng.Step();
    for (auto* go : ObjectPooler::GetAllPools("Arrow")) {
      if (!go->activeSelf()) continue;
      auto* p = go->GetComponent<ProjectileController>();
      EXPECT_EQ(p->existTarget, true);
      EXPECT_EQ(p->target.Get(), e);
    }
    // Without aim the start direction is straight up, turned only by the row's own angle (+-10).
    for (auto* go : ObjectPooler::GetAllPools("Arrow")) {
      if (!go->activeSelf()) continue;
      const engine::Vector2 d = go->GetComponent<ProjectileController>()->dir;
      if (c.aimed) {
        EXPECT_GT(d.x, 0.2f);
      } else {
        EXPECT_GT(d.y, 0.98f);
      }
    }
    RunGame(5);
    e->Destroy();
  }
}

TEST_F(HitresultTest, SideAndMeReachesTheCasterAndItsNeighbours) {
  struct Case {
    int slot;
    std::vector<int> reached;
  } cases[] = {{1, {1, 2}}, {3, {2, 3, 4}}, {5, {4, 5}}};
  ResultGroupChart g;
  g.TargetType = TargetType::Hero;
  g.TargetDetail = TargetDetail::SideAndMe;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    HeroBase* caster = InSlot(c.slot);
    ASSERT_NE(caster, nullptr);
    std::vector<int> slots;
    for (HeroBase* h : HitresultManager::SearchHeroTargets(g, caster)) slots.push_back(h->Data->SlotNo);
    std::sort(slots.begin(), slots.end());
    EXPECT_EQ(slots, c.reached);
  }
  g.TargetDetail = TargetDetail::Side;
  EXPECT_EQ(HitresultManager::SearchHeroTargets(g, InSlot(3)).size(), 2u);
  g.TargetDetail = TargetDetail::All;
  EXPECT_EQ(HitresultManager::SearchHeroTargets(g, InSlot(3)).size(), 5u);
}

// The group waits its delay before it picks and hits; stopping the skill controller during the
// wait cancels it and every later group.
TEST_F(HitresultTest, AGroupActsAfterItsDelayAndAStopDuringTheWaitCancelsIt) {
  ResultGroupChart first = EnemyGroup(TargetDetail::Closest, 1);
  first.DelayTime = 0.5f;
  ResultGroupChart second = first;
  second.DelayTime = 0;
  struct Case {
    bool stop;
    double dealt;
  } cases[] = {{false, 2 * 125.0}, {true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stop);
    EnemyBase* e = Sturdy({0, 2});
    eng.Step();
    Cast({first, second});
    RunGame(0.4);
    EXPECT_EQ(Taken(e), 0);
    if (c.stop) hero->SkillCon->Stop();
    RunGame(0.3);
    EXPECT_DOUBLE_EQ(Taken(e), c.dealt);
    e->Destroy();
  }
}

// An impact sequence acts only with its enemy groups, on the enemies in its circle around the
// point; Closest keeps the nearest to the point.
TEST_F(HitresultTest, AnImpactHitsTheEnemiesInItsCircleAroundThePoint) {
  ResultGroupChart all = EnemyGroup(TargetDetail::All, 0);
  all.RangeType = RangeType::Circle;
  all.RnageSize = {1.0f};
  ResultGroupChart me;
  me.TargetType = TargetType::Me;
  me.Hitresult = "hr_dmg";
  ResultGroupChart closest = EnemyGroup(TargetDetail::Closest, 1);
  closest.RangeType = RangeType::Circle;
  closest.RnageSize = {1.0f};
  EnemyBase* centre = Sturdy({0, 2});
  EnemyBase* near = Sturdy({0.9f, 2.6f});
  EnemyBase* outside = Sturdy({3, 2});
  results->RunResultGroup({me, all, closest}, {0.1f, 2}, hero);
  RunGame(0.1);
  EXPECT_DOUBLE_EQ(Taken(centre), 2 * 125.0);
  EXPECT_DOUBLE_EQ(Taken(near), 125.0);
  EXPECT_EQ(Taken(outside), 0);
}
