// The basic attack's clock at several speeds: lunge 0.1/Spd, a volley, 0.1/Spd after each volley
// when Multi is at least 1, and back (1 - 0.1/Spd)/Spd; the tweens never slower than speed 1.
#include <cmath>
#include <map>
#include <optional>

#include "support/BattleTestKit.h"
#include "battle/HeroTween.h"
#include "combat/AttackController.h"
#include "combat/AttackRange.h"
#include "combat/ProjectileController.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"

class AttackRhythmTest : public BattleTest {
 protected:
  void SetUp() override {
    StartHeldField();
    hero = HeroBase::Heroes[2].Get();
    // One shot per volley, no push, no critical hit: every hit is one shot.
    AttackData& a = *Attack()->data;
    a = AttackData{};
    hero->Stat.CritChance = -1;
    hero->Stat.CritChance2 = -1;
  }
  // A target standing a few units in front of the hero: each shot reaches it after the same flight.
  EnemyBase* Target() {
    const engine::Vector3 h = hero->transform()->position();
    EnemyBase* e = PlaceEnemy("e_weak", {h.x, h.y + 4});
    e->Stat.MaxHp = e->Stat.CurHp = 1e15;
    e->Stat.Attr = Attr::None;
    return e;
  }
  // Steps frames of kStep real seconds until n basic shots of the hero were fired, or for at most
  // maxGameSeconds; the game times of the frames that fired them. A shot is new when its object
  // was not flying a frame before, or was but is back near its start point (taken again).
  std::vector<double> FireTimes(size_t n, double maxGameSeconds) {
    const std::string tag = HeroStat::FindChart(hero->Data->Id, hero->Data->Grade)->BasicAtkProjectile;
    std::map<int, float> was;  // flying shots: distance from their start point
    std::vector<double> times;
    const double end = engine::Time::time + maxGameSeconds;
    while (times.size() < n && engine::Time::time < end) {
      eng.Step(kStep);
      std::map<int, float> now;
      for (auto* go : ObjectPooler::GetAllPools(tag)) {
        if (!go->activeSelf()) continue;
        auto* p = go->GetComponent<ProjectileController>();
        const float d = (engine::Vector2(p->transform()->position()) - p->pos).magnitude();
        const auto it = was.find(p->GetInstanceID());
        if (it == was.end() || d < it->second) times.push_back(engine::Time::time);
        now[p->GetInstanceID()] = d;
      }
      was = std::move(now);
    }
    return times;
  }
  // A fine frame, so that the waits' rounding up to a frame stays far below the rhythm's steps.
  static constexpr double kStep = 1.0 / 512;
  AttackController* Attack() const { return hero->GetComponent<AttackController>(); }
  HeroBase* hero = nullptr;
};

TEST_F(AttackRhythmTest, ShotsFollowTheLungeVolleyAndBackWaitsAtTheHerosSpeed) {
  struct Case {
    float spd;
    int multi;
    std::vector<double> gaps;  // game seconds between consecutive shots
  } cases[] = {
      // 0.1 + 0.9: once a second.
      {1, 0, {1, 1, 1}},
      // 0.05 + 0.475.
      {2, 0, {0.525, 0.525, 0.525}},
      // 0.2 + 1.6, the waits stretched below speed 1.
      {0.5, 0, {1.8, 1.8}},
      // Two volleys 0.1 apart, 0.1 after the second, then 0.9 back: 1.2 a cycle.
      {1, 1, {0.1, 1.1, 0.1, 1.1}},
      // Three volleys 0.05 apart, 0.05 after the last, then 0.475 back: 0.675 a cycle.
      {2, 2, {0.05, 0.05, 0.575, 0.05, 0.05}},
      // Two volleys 0.2 apart, 0.2 after the second, then 1.6 back: 2.2 a cycle.
      {0.5, 1, {0.2, 2.0, 0.2}},
  };
  EnemyBase* target = Target();
  target->col->set_enabled(false);  // shots pass through and end at the wall
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "Spd " << c.spd << " Multi " << c.multi);
    hero->AttackCon->StopAttack();
    eng.RunFor(1);
    hero->Stat.Spd = c.spd;
    Attack()->data->Multi = c.multi;
    hero->AttackCon->Attack();
    const std::vector<double> shots = FireTimes(c.gaps.size() + 1, 12);
    ASSERT_EQ(shots.size(), c.gaps.size() + 1);
    for (size_t i = 0; i < c.gaps.size(); ++i) {
      SCOPED_TRACE(i);
      // A wait ends at the first frame at or after its time: up to three fine frames late.
      EXPECT_NEAR(shots[i + 1] - shots[i], c.gaps[i], 0.01);
    }
  }
}

// The lunge and the step back run at the hero's speed, but never slower than speed 1: 0.1/Spd
// seconds each way above it and 0.1 s below it.
TEST_F(AttackRhythmTest, TheLungeTweenRunsAtTheHerosSpeedButNeverSlowerThanOne) {
  struct Case {
    float spd;
    double lunge;  // seconds from leaving home to the far point
  } cases[] = {{0.5f, 0.1}, {1, 0.1}, {2, 0.05}, {4, 0.025}};
  EnemyBase* target = Target();
  target->col->set_enabled(false);  // shots pass through: only the tween moves
  engine::Transform* icon = hero->Tween->Icon.Get();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spd);
    hero->AttackCon->StopAttack();
    eng.RunFor(2);
    const engine::Vector2 home = icon->position();
    hero->Stat.Spd = c.spd;
    hero->AttackCon->Attack();
    std::optional<double> left, arrived;
    ASSERT_TRUE(eng.RunUntil(
        [&] {
          const float d = (engine::Vector2(icon->position()) - home).magnitude();
          if (!left && d > 1e-4f) left = engine::Time::time - engine::Time::deltaTime;
          // The lunge goes a fifth of a unit towards the target.
          if (left && !arrived && d >= 0.2f - 1e-3f) arrived = engine::Time::time;
          return arrived.has_value();
        },
        5));
    EXPECT_NEAR(*arrived - *left, c.lunge, 0.025);
  }
}

TEST_F(AttackRhythmTest, AHeroLungesNoLaterThanOneFrameAfterItsSearchListsAnEnemy) {
  engine::Transform* icon = hero->Tween->Icon.Get();
  hero->AttackCon->StopAttack();
  hero->AttackCon->Attack();
  eng.RunFor(2);
  const engine::Vector2 home = icon->position();
  ASSERT_TRUE(hero->Range->Targets.empty());
  EnemyBase* target = Target();
  target->col->set_enabled(false);
  int frames = 0;
  while (hero->Range->Targets.empty()) {
    eng.Step();
    ASSERT_LT(++frames, 3);
  }
  eng.Step();
  eng.Step();
  EXPECT_GT((engine::Vector2(icon->position()) - home).magnitude(), 1e-4f);
}

// The view rectangle is open: an enemy on any of its four edges is no target, one just inside is.
TEST_F(AttackRhythmTest, EnemiesOnTheEdgesOfTheViewOrWithoutHitPointsAreNoTargets) {
  AttackRange* range = hero->GetComponent<AttackRange>();
  const engine::Vector2 lo = range->min, hi = range->max;
  const float midX = (lo.x + hi.x) / 2, midY = (lo.y + hi.y) / 2;
  const float in = 0.01f;
  struct Case {
    const char* name;
    engine::Vector2 at;
    double hp;
    bool target;
  } cases[] = {
      {"left edge", {lo.x, midY}, 10, false},
      {"right edge", {hi.x, midY}, 10, false},
      {"bottom edge", {midX, lo.y}, 10, false},
      {"top edge", {midX, hi.y}, 10, false},
      {"just inside the left", {lo.x + in, midY}, 10, true},
      {"just inside the right", {hi.x - in, midY}, 10, true},
      {"just inside the bottom", {midX, lo.y + in}, 10, true},
      {"just inside the top", {midX, hi.y - in}, 10, true},
      {"no hit points", {midX, midY}, 0, false},
      {"below zero", {midX, midY}, -1, false},
      {"a sliver of hit points", {midX, midY}, 0.001, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HoldStageLoop();
    EnemyBase* e = PlaceEnemy("e_weak", c.at);
    e->Stat.CurHp = c.hp;
    eng.Step();
    EXPECT_EQ(range->Targets.size(), c.target ? 1u : 0u);
  }
}
