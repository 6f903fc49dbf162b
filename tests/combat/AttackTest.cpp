/*
 * Checks a hero's basic attack, from the counters that shape a volley to the choice of whom to
 * shoot at. The fixture starts a held field and takes one hero; a test then changes that hero's
 * live upgrades or stats, fires a volley directly or starts the attack loop, and reads the result
 * off the pooled projectiles in flight. The cases of a test share one pool, so the shots of one
 * case must be switched off or flown out before the next is counted. The targeting tests place
 * enemies and step frames before they read what the range has found.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "support/BattleTestKit.h"
#include "battle/HeroTween.h"
#include "combat/AttackController.h"
#include "combat/AttackRange.h"
#include "combat/ProjectileController.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {
constexpr const char* kTag = "Arrow_Red";  // hero 10001's basic projectile in the fixture table

// Lists the tag's pooled objects that are active, in the pool's order, which callers must not take
// for the firing order. An inactive object is waiting for reuse and is left out.
std::vector<ProjectileController*> Flying(const std::string& tag) {
  std::vector<ProjectileController*> out;
  for (auto* go : ObjectPooler::GetAllPools(tag))
    if (go->activeSelf()) out.push_back(go->GetComponent<ProjectileController>());
  return out;
}

// Degrees counterclockwise from the positive x axis: {0, 1} gives 90, so the volley test takes off
// 90 to get the turn from straight up.
float AngleOf(engine::Vector2 v) { return std::atan2(v.y, v.x) * engine::Mathf::Rad2Deg; }
}  // namespace

class AttackTest : public BattleTest {
 protected:
  void SetUp() override {
    StartHeldField();
    hero = HeroBase::Heroes[0].Get();
    ASSERT_EQ(hero->Data->Id, "10001");
  }
  static AttackController* AttackOf(HeroBase* h) { return h->GetComponent<AttackController>(); }
  // A reference to the hero's own data, so the next volley uses whatever is written through it.
  AttackData& Upgrades() { return *AttackOf(hero)->data; }
  HeroBase* hero = nullptr;
};

TEST_F(AttackTest, VolleysAreShapedByTheFrontAndDiagonalCounters) {
  // A volley has one straight shot more than the front counter and two angled ones per diagonal:
  // front 2 with diagonal 1 gives 3 + 2 = 5. The last two rows expect no shot at all.
  struct Case {
    int front, diagonal;
    std::vector<float> offsets;  // straight shots, in firing order
    std::vector<float> angles;   // angled shots, in firing order
  } cases[] = {
      {0, 0, {0}, {}},
      {1, 0, {-0.3f, 0.3f}, {}},
      {2, 1, {-0.35f, 0, 0.35f}, {10, -10}},
      {3, 2, {-0.6f, -0.25f, 0.25f, 0.6f}, {10, -10, 20, -20}},
      {4, 3, {-0.7f, -0.35f, 0, 0.35f, 0.7f}, {10, -10, 20, -20, 30, -30}},
      {5, 0, {}, {}},
      {-1, 4, {}, {}},
  };
  const engine::Vector2 anchor = hero->ProjectileAnchor->position();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "front " << c.front << " diagonal " << c.diagonal);
    // Shots left from the case before would still count as flying and spoil the number checked
    // below.
    for (auto* p : Flying(kTag)) p->gameObject()->SetActive(false);
    Upgrades().Front = c.front;
    Upgrades().Diagonal = c.diagonal;
    AttackOf(hero)->CalcAttackData(kTag, {0, 1}, nullptr);
    const auto shots = Flying(kTag);
    ASSERT_EQ(shots.size(), c.offsets.size() + c.angles.size());
    std::vector<std::pair<float, float>> seen;  // x offset, turn from straight up
    for (auto* p : shots) seen.push_back({p->pos.x - anchor.x, AngleOf(p->dir) - 90});
    // Sorting both lists lets them be compared pair by pair without relying on the pool's order. A
    // straight shot is an offset with no turn, an angled one a turn with no offset.
    std::sort(seen.begin(), seen.end());
    std::vector<std::pair<float, float>> expected;
    for (float x : c.offsets) expected.push_back({x, 0});
    for (float a : c.angles) expected.push_back({0, a});
    std::sort(expected.begin(), expected.end());
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_NEAR(seen[i].first, expected[i].first, 1e-4);
      EXPECT_NEAR(seen[i].second, expected[i].second, 1e-3);
    }
  }
}

TEST_F(AttackTest, MultiAddsVolleysToEveryAttack) {
  // The last number is the volley's size times one more than multi: 4/3/1 gives (5 + 6) * 2 = 22
  // and 2/2/2 gives (3 + 4) * 3 = 21. Front 5 has an empty volley, so repeating it still gives 0.
  struct Case {
    int front, diagonal, multi, perAttack;
  } cases[] = {{0, 0, 0, 1}, {1, 0, 1, 4}, {4, 3, 1, 22}, {2, 2, 2, 21}, {5, 0, 2, 0}};
  // The hero in the middle slot, with a target its shots pass through (its collider is off):
  // every shot of an attack is counted once, by its object and start point.
  HoldHeroes();
  HeroBase* middle = HeroBase::Heroes[2].Get();
  AttackController* attack = AttackOf(middle);
  const std::string tag = HeroStat::FindChart(middle->Data->Id, middle->Data->Grade)->BasicAtkProjectile;
  EnemyBase* target = PlaceEnemy("e_weak", {middle->transform()->position().x, 8});
  target->col->set_enabled(false);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.front << "/" << c.diagonal << "/" << c.multi);
    attack->StopAttack();
    // The hero rests until its earlier shots have ended; one still in flight would be counted for
    // this case too.
    eng.RunFor(1.5);
    ASSERT_TRUE(Flying(tag).empty());
    attack->data->Front = c.front;
    attack->data->Diagonal = c.diagonal;
    attack->data->Multi = c.multi;
    attack->Attack();
    std::set<std::tuple<int, float, float>> shots;
    // The window has to hold every volley of the first attack and close before a second attack
    // adds its shots.
    for (int frame = 0; frame < 40; ++frame) {
      eng.Step();
      for (auto* p : Flying(tag)) shots.insert({p->GetInstanceID(), p->pos.x, p->pos.y});
    }
    EXPECT_EQ(shots.size(), static_cast<size_t>(c.perAttack));
  }
}

// Holding the heroes leaves a handle that is valid though nothing runs behind it. Attack takes
// such a handle for an attack already under way and does nothing; StopAttack clears it, and the
// next Attack fires.
TEST_F(AttackTest, AfterStopAttackStartsNothingUntilStopAttackClearsTheHandle) {
  PlaceEnemy("e_weak", {0, 5});
  AttackOf(hero)->Attack();
  EXPECT_FALSE(AttackOf(hero)->cAttack.IsRunning());
  EXPECT_TRUE(AttackOf(hero)->cAttack.valid());
  eng.RunFor(2);
  EXPECT_TRUE(Flying(kTag).empty());
  AttackOf(hero)->StopAttack();
  AttackOf(hero)->Attack();
  EXPECT_TRUE(eng.RunUntil([&] { return !Flying(kTag).empty(); }, 2));
}

TEST_F(AttackTest, AtSpeedOneAHeroAttacksOnceASecond) {
  EnemyBase* target = PlaceEnemy("e_weak", {0, 5});
  // Enough hit points to outlast four volleys, since the hero needs a living target to go on
  // attacking.
  target->Stat.MaxHp = target->Stat.CurHp = 1e9;
  hero->Stat.Spd = 1;
  AttackOf(hero)->StopAttack();
  std::vector<double> volleys;
  size_t was = 0;
  AttackOf(hero)->Attack();
  eng.RunUntil(
      [&] {
        // A volley shows as a rise in the number of flying shots. A fall, when a shot lands, only
        // lowers the mark for the next rise.
        const size_t now = Flying(kTag).size();
        if (now > was) volleys.push_back(engine::Time::time);
        was = now;
        return volleys.size() >= 4;
      },
      10);
  ASSERT_EQ(volleys.size(), 4u);
  for (size_t i = 1; i < volleys.size(); ++i) EXPECT_NEAR(volleys[i] - volleys[i - 1], 1.0, 0.04);
}

// The scale is 2.5 to the power of the size, so size 3 gives 15.625. It must replace the pooled
// object's old scale: multiplying would carry one case's size into the next.
TEST_F(AttackTest, SizeSetsTheProjectileScaleOutright) {
  struct Case {
    int size;
    float scale;
  } cases[] = {{0, 1}, {1, 2.5f}, {2, 6.25f}, {3, 15.625f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    Upgrades().Size = c.size;
    AttackOf(hero)->CreateProjectile(kTag, 0, 0, {0, 1}, nullptr);
    for (auto* p : Flying(kTag)) {
      EXPECT_FLOAT_EQ(p->transform()->localScale().x, c.scale);
      p->gameObject()->SetActive(false);
    }
  }
}

TEST_F(AttackTest, TargetsAreTheLivingEnemiesStrictlyInsideTheViewNearestFirst) {
  AttackRange* range = hero->GetComponent<AttackRange>();
  const engine::Vector2 h = hero->transform()->position();
  // The farther enemy is placed first, so a list in order of placement would fail the check.
  EnemyBase* far = PlaceEnemy("e_weak", {h.x, 9});
  EnemyBase* near = PlaceEnemy("e_weak", {h.x, 2});
  EnemyBase* onEdge = PlaceEnemy("e_weak", {5, 3});
  EnemyBase* above = PlaceEnemy("e_weak", {0, 10.5f});
  // Nearer than both living enemies: if hit points were ignored, this one would head the list.
  EnemyBase* dead = PlaceEnemy("e_weak", {h.x, 1});
  dead->Stat.CurHp = 0;
  eng.Step();
  ASSERT_EQ(range->Targets.size(), 2u);
  EXPECT_EQ(range->Targets[0].Get(), near);
  EXPECT_EQ(range->Targets[1].Get(), far);
  EXPECT_TRUE(range->isTargeting);
  (void)onEdge;
  (void)above;
}

TEST_F(AttackTest, TheCircleQueryListsTheEnemiesAroundAnEnemy) {
  EnemyBase* centre = PlaceEnemy("e_weak", {0, 5});
  EnemyBase* close = PlaceEnemy("e_weak", {0.8f, 5});
  PlaceEnemy("e_weak", {3, 5});
  ResultGroupChart row;
  row.RangeType = RangeType::Circle;
  row.RnageSize = {1.0f};
  eng.Step();
  const auto found = hero->GetComponent<AttackRange>()->SearchTarget(row, centre);
  // The two are the enemy at the centre itself and the one 0.8 away; the one 3 units away lies
  // outside the radius of 1.
  ASSERT_EQ(found.size(), 2u);
  EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const auto& e) { return e.Get() == close; }));
  row.RangeType = RangeType::None;
  EXPECT_TRUE(hero->GetComponent<AttackRange>()->SearchTarget(row, centre).empty());
}

TEST_F(AttackTest, WithNoTargetTheIconFacesUpAndOtherwiseTowardTheNearestEnemy) {
  eng.Step();
  EXPECT_FLOAT_EQ(hero->Tween->Icon->rotationZ(), 0);
  const engine::Vector2 h = hero->Tween->Icon->position();
  PlaceEnemy("e_weak", {h.x + 3, h.y + 3});
  eng.Step();
  eng.Step();
  // The enemy is up and to the right at 45 degrees, and the icon's zero is straight up, so it
  // turns 45 - 90 = -45.
  EXPECT_NEAR(hero->Tween->Icon->rotationZ(), -45, 0.5);
}
