// Minions: the appearance and the leaving with their timings, the target search inside the view,
// the three moves, the attack rhythm and share of the caster's attack, the summon's places, the
// minion's hit results, and the leaving on a lost stage and on an ascension.
#include <algorithm>

#include "support/BattleTestKit.h"
#include "battle/BattleView.h"
#include "battle/enemyskills/EnemyBuffController.h"
#include "battle/minions/MinionAttackController.h"
#include "battle/minions/MinionBase.h"
#include "battle/minions/MinionFSM.h"
#include "battle/minions/MinionUi.h"
#include "battle/ports/CombatPorts.h"
#include "combat/hitresult/HitresultManager.h"
#include "data/tables/MinionChart.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Material.h"
#include "support/NumberLog.h"
#include "support/RiggedRandom.h"

namespace {

// A 64th of a second is exact in binary, so whole multiples of it add up without drift. The tests
// add or take off a few of these to land just before or just after a moment they check.
constexpr double kFrame = 1.0 / 64.0;

// Records the minion volleys asked for; fires nothing.
class VolleyLog : public ProjectileLauncher {
 public:
  // Filled in step with dirs: the same index in both lists is one volley, its game time here and
  // its aim there.
  std::vector<double> at;
  std::vector<engine::Vector2> dirs;
  void LaunchTouchAttack(const ProjectileChart&, engine::Vector3, double, engine::Vector2, EnemyBase*) override {}
  void LaunchMinionAttack(const ProjectileChart&, engine::Vector3, const std::vector<HitresultChart>&, MinionBase*,
                          engine::Vector2 direction, EnemyBase*) override {
    at.push_back(engine::Time::time);
    dirs.push_back(direction);
  }
};

// A row whose minion hits for half its caster's attack (AtkP 50) and has no attribute. Tests that
// depend on an attribute, another share or a curve change the returned copy before summoning.
MinionChart Row(MoveType move, float moveSpd, float range, float spd) {
  MinionChart m;
  m.Id = "test_minion";
  m.Model = "Minion_Wolf";
  m.Size = 1;
  m.MoveType = move;
  m.MoveSpd = moveSpd;
  m.Range = range;
  m.AtkP = 50;
  m.Spd = spd;
  m.Attr = Attr::None;
  m.Hitresult = "hr_dmg";
  m.Projectile = "touch_attack_1";
  return m;
}

}  // namespace

// Each test summons through Summon, moves the clock with RunGame and then reads the minion's
// state, place or listing. The two logs stand in for the projectile launcher and the damage
// numbers, so volleys and hits can be counted without anything flying or being drawn.
class MinionTest : public BattleTest {
 protected:
  void SetUp() override {
    // The field has to stand before the hero can be read from HeroBase::Heroes.
    StartHeldField();
    hero = HeroBase::Heroes[0].Get();
    owner = engine::GameObject::Create("Logs");
    ProjectileLauncher::Install(*owner, &volleys);
    DamageNumbers::Install(*owner, &numbers);
  }
  // Takes game seconds. The half frame taken off the end keeps a rounding error in the clock from
  // costing one more frame: RunGame(1) stops on the first frame at or past 1 - 1/128 s. The second
  // argument to RunUntil only bounds the wait if the clock falls behind.
  void RunGame(double s) {
    const double end = engine::Time::time + s - kFrame / 2;
    eng.RunUntil([&] { return engine::Time::time >= end; }, s * 4 + 1);
  }
  MinionBase* Summon(const MinionChart& row, engine::Vector2 at, float duration) {
    auto* m = ObjectPooler::SpawnFromPool<MinionBase>("MinionObj", {at.x, at.y, 0});
    // An EXPECT, because the ASSERT macros return without a value and cannot stand in a function
    // that returns one.
    EXPECT_NE(m, nullptr);
    m->transform()->set_position({at.x, at.y, 0});
    m->Init(row, hero, duration);
    return m;
  }
  // An enemy with a million health, so the hits of these tests, 120 at most, leave it standing.
  // Only the 1e7 blow in the test of a dying target is meant to kill it.
  EnemyBase* Sturdy(engine::Vector2 at) {
    EnemyBase* e = PlaceEnemy("e_weak", at);
    e->Stat.MaxHp = e->Stat.CurHp = 1e6;
    e->Rb->set_position(at);
    return e;
  }
  // True while the minion's current state is S or derives from it. A minion without a state
  // machine yet counts as being in no state, so the answer is false rather than a crash.
  template <typename S>
  static bool In(MinionBase* m) {
    auto* fsm = m->GetComponent<MinionFSM>();
    return fsm && fsm->_stateMachine && dynamic_cast<S*>(fsm->_stateMachine->CurrentState()) != nullptr;
  }
  // Compares the object behind each reference in the global list. A minion can be off this list
  // while its object is still active, which is how the tests tell one that is fading out from one
  // that is gone.
  static bool Listed(MinionBase* m) {
    return std::any_of(MinionBase::Minions.begin(), MinionBase::Minions.end(),
                       [m](const auto& r) { return r.Get() == m; });
  }
  static engine::Vector2 At(engine::Component* c) { return engine::Vector2(c->transform()->position()); }

  HeroBase* hero = nullptr;
  VolleyLog volleys;
  NumberLog numbers;
  engine::GameObject* owner = nullptr;
};

TEST_F(MinionTest, ASummonFadesInActsForItsTimeFadesOutAndReturnsToThePool) {
  // The timeline from here: the fade-in takes 2 s, but acting starts at 1.5 s. Ten seconds of
  // acting end at 11.5 s, and the 2 s fade-out ends at 13.5 s.
  MinionBase* m = Summon(Row(MoveType::None, 0, 1, 1), {0, -2}, 10);
  const auto& mat = m->Ui->mat;
  ASSERT_NE(mat, nullptr);
  EXPECT_TRUE(Listed(m));
  EXPECT_FLOAT_EQ(mat->GetFloat("_FadeAmount"), 1);
  // The whole portrait shares the frame's material.
  EXPECT_EQ(m->Ui->Bg->material(), mat);
  EXPECT_EQ(m->Ui->MinionImg->material(), mat);
  RunGame(1);
  // Halfway through the 2 s fade-in, so 1 has dropped to 0.5. The hologram is still full here and
  // runs down during the second that follows: 0.5 at 1.5 s, 0 at 2 s.
  EXPECT_NEAR(mat->GetFloat("_FadeAmount"), 0.5f, 0.02f);
  EXPECT_NEAR(mat->GetFloat("_HologramBlend"), 1, 0.02f);
  EXPECT_FALSE(In<MinionFSM::IdleState>(m));
  RunGame(0.5 + kFrame);
  EXPECT_TRUE(In<MinionFSM::IdleState>(m));
  EXPECT_NEAR(mat->GetFloat("_HologramBlend"), 0.5f, 0.03f);
  RunGame(0.5);
  EXPECT_FLOAT_EQ(mat->GetFloat("_FadeAmount"), 0);
  EXPECT_FLOAT_EQ(mat->GetFloat("_HologramBlend"), 0);
  // Acts until 11.5 s, then fades out for 2 s.
  RunGame(9.5 - 2 * kFrame);
  // The waits so far add up to 11.5 s less one frame, the last moment at which it must still be
  // acting.
  EXPECT_TRUE(Listed(m));
  RunGame(4 * kFrame);
  // Three frames past 11.5 s. It leaves the list as the fade begins, not when it ends, while the
  // object stays active so that the fade can be seen.
  EXPECT_FALSE(Listed(m));
  EXPECT_TRUE(In<MinionFSM::DieState>(m));
  EXPECT_TRUE(m->gameObject()->activeSelf());
  RunGame(1);
  EXPECT_NEAR(mat->GetFloat("_FadeAmount"), 0.5f, 0.03f);
  RunGame(1);
  EXPECT_FALSE(m->gameObject()->activeSelf());
}

TEST_F(MinionTest, WithoutAnEnemyInsideTheViewItStaysIdleAndBobs) {
  MinionBase* m = Summon(Row(MoveType::Direct, 4, 1, 1), {0, -2}, 10);
  // Above the view's top edge: not chosen.
  EnemyBase* above = Sturdy({0, BattleView::Max().y + 1});
  // Past the 1.5 s appearance, so being idle here means it searched and found nothing, not that it
  // has yet to start.
  RunGame(2);
  ASSERT_TRUE(In<MinionFSM::IdleState>(m));
  // Both start outside the expected range, on the wrong side, so the first sample replaces them.
  // The 64 samples then have to catch both a low and a high point of the bob.
  float low = 1, high = -1;
  for (int i = 0; i < 64; ++i) {
    eng.Step();
    const float y = m->ModelTrf->localPosition().y;
    low = std::min(low, y);
    high = std::max(high, y);
  }
  EXPECT_TRUE(In<MinionFSM::IdleState>(m));
  EXPECT_EQ(m->Target.Get(), nullptr);
  EXPECT_LT(low, 0.01f);
  EXPECT_GT(high, 0.04f);
  // One walking into view is found in the next frame.
  above->Rb->set_position({0, BattleView::Max().y - 2});
  eng.Step();
  eng.Step();
  EXPECT_EQ(m->Target.Get(), above);
}

TEST_F(MinionTest, MovesCloseStraightAlongACurveOrNotAtAll) {
  // All three rows carry speed 4, so the zeros show that None and Beam ignore it. Direct starts 10
  // units away and has closed 4 after a second, which leaves it well outside its range of 1 and
  // still moving.
  struct Case {
    MoveType move;
    float moveSpd;
    float afterOneSecond;  // distance closed in the first second of the move
  } cases[] = {{MoveType::Direct, 4, 4}, {MoveType::None, 4, 0}, {MoveType::Beam, 4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.move));
    EnemyBase* e = Sturdy({0, 5});
    MinionBase* m = Summon(Row(c.move, c.moveSpd, 1, 1), {0, -5}, 30);
    // The appearance lasts 1.5 s, and the extra frame lets the idle state pick its target and hand
    // over to the move.
    RunGame(1.5 + kFrame);
    ASSERT_TRUE(In<MinionFSM::MoveState>(m));
    const float before = engine::Vector2::Distance(At(m), At(e));
    RunGame(1);
    EXPECT_NEAR(before - engine::Vector2::Distance(At(m), At(e)), c.afterOneSecond, 0.1f);
    // Put away by hand, as its 30 s would outlast the case. The enemy goes too, or the next case's
    // minion could choose it.
    m->gameObject()->SetActive(false);
    e->Destroy();
  }
}

TEST_F(MinionTest, ACurvedMoveEndsOnItsTargetAfterFourSecondsAtAnyDistance) {
  // The speed is 0, so arriving at all shows that time drives the curve. The range of 0.1 keeps
  // the attack state from starting before the minion is practically on its target.
  MinionChart row = Row(MoveType::Curve, 0, 0.1f, 1);
  row.BPos1 = {2, 3};
  row.BPos2 = {-1, 2};
  for (float distance : {3.0f, 12.0f}) {
    SCOPED_TRACE(distance);
    // The minion starts at y = -5, so distances 3 and 12 put the enemy at y = -2 and y = 7.
    EnemyBase* e = Sturdy({0, distance - 5});
    MinionBase* m = Summon(row, {0, -5}, 30);
    RunGame(1.5 + kFrame);
    ASSERT_TRUE(In<MinionFSM::MoveState>(m));
    // Half way in time, still well off the target whatever the distance.
    RunGame(2);
    EXPECT_GT(engine::Vector2::Distance(At(m), At(e)), 0.3f);
    // Together with the wait before it this makes 4.1 s, just past the four the curve takes.
    RunGame(2.1);
    // On the target: in range, so attacking.
    EXPECT_LT(engine::Vector2::Distance(At(m), At(e)), 0.1f);
    EXPECT_TRUE(In<MinionFSM::AttackState>(m));
    m->gameObject()->SetActive(false);
    e->Destroy();
  }
}

TEST_F(MinionTest, ATargetThatDiesDuringTheMoveSendsItBackToSearching) {
  EnemyBase* first = Sturdy({0, 5});
  EnemyBase* second = Sturdy({3, 6});
  // At speed 1 the minion stays far out of range of both enemies, so the first one's death falls
  // inside the move. The first is 10 units away and the second about 11.4.
  MinionBase* m = Summon(Row(MoveType::Direct, 1, 1, 1), {0, -5}, 30);
  RunGame(1.5 + kFrame);
  ASSERT_TRUE(In<MinionFSM::MoveState>(m));
  ASSERT_EQ(m->Target.Get(), first);
  first->TakeDmg(1e7, Attr::None, false, 0);
  // The move sees it dead and ends; the idle state searches again as it begins.
  eng.Step();
  eng.Step();
  EXPECT_EQ(m->Target.Get(), second);
  eng.Step();
  EXPECT_TRUE(In<MinionFSM::MoveState>(m));
}

TEST_F(MinionTest, VolleysComeAtTheMinionsSpeedWithTheModifiersOfItsAttribute) {
  // The effective speed is rowSpd * (1 + (inc - dec) / 100), the period is 1 / speed and the first
  // volley comes after 0.2 / speed. Speed 1 with a decrease of 50 gives 0.5: first volley at 0.4
  // s, then one every 2 s.
  struct Case {
    float rowSpd, inc, dec;
    double first;   // seconds after the attack state begins
    double period;  // seconds between volleys
  } cases[] = {{2, 0, 0, 0.1, 0.5}, {1, 50, 0, 0.2 / 1.5, 1 / 1.5}, {1, 0, 50, 0.4, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rowSpd << " +" << c.inc << " -" << c.dec);
    Stage().PlayerStat.MinionSpdInc.Set(Attr::Green, c.inc);
    Stage().PlayerStat.MinionSpdDec.Set(Attr::Green, c.dec);
    // A range of 20 covers the 4 units to the enemy, so a minion that cannot move still reaches
    // its attack state.
    MinionChart row = Row(MoveType::None, 0, 20, c.rowSpd);
    row.Attr = Attr::Green;
    EnemyBase* e = Sturdy({0, 2});
    volleys.at.clear();
    MinionBase* m = Summon(row, {0, -2}, 30);
    eng.RunUntil([&] { return In<MinionFSM::AttackState>(m); }, 5);
    const double begun = engine::Time::time;
    // Each wait ends on the first frame at or past its end, so a volley may come up to a frame
    // late per wait.
    RunGame(c.first + 2 * c.period + 6 * kFrame);
    // The wait ends six frames after the third volley is due and long before the fourth, so both a
    // missing and an extra volley fail here.
    ASSERT_EQ(volleys.at.size(), 3u);
    // The tolerances use the frame length the game really ran with, which need not equal kFrame.
    const double frame = engine::Time::deltaTime;
    EXPECT_NEAR(volleys.at[0] - begun, c.first, 1.01 * frame);
    EXPECT_NEAR(volleys.at[1] - volleys.at[0], c.period, 2.01 * frame);
    EXPECT_NEAR(volleys.at[2] - volleys.at[1], c.period, 2.01 * frame);
    // Aimed at the target straight above.
    EXPECT_NEAR(volleys.dirs[0].y, 1, 1e-4);
    m->gameObject()->SetActive(false);
    e->Destroy();
  }
  // A speed decrease of 100 % leaves no rhythm: the minion never fires.
  Stage().PlayerStat.MinionSpdInc.Set(Attr::Green, 0);
  Stage().PlayerStat.MinionSpdDec.Set(Attr::Green, 100);
  MinionChart row = Row(MoveType::None, 0, 20, 1);
  row.Attr = Attr::Green;
  Sturdy({0, 2});
  volleys.at.clear();
  Summon(row, {0, -2}, 30);
  // The appearance takes 1.5 s of this. In the 3.5 s left an unslowed minion of speed 1 would have
  // fired at 0.2, 1.2, 2.2 and 3.2 s.
  RunGame(5);
  EXPECT_TRUE(volleys.at.empty());
}

TEST_F(MinionTest, ItsAttackIsAShareOfTheCastersAttackWithThePlayerWideModifiers) {
  hero->Stat.Atk = 1000;
  // The increase and the decrease are summed before they are applied: 1000 * 120 % * (1 + 0.10 -
  // 0.30) = 960. Applied one after the other they would give 924.
  struct Case {
    Attr attr;
    float atkP, inc, dec;
    double atk;
  } cases[] = {{Attr::Red, 50, 0, 0, 500}, {Attr::Red, 50, 20, 0, 600}, {Attr::Red, 120, 10, 30, 960},
               {Attr::Blue, 50, 0, 0, 500}};
  Stage().PlayerStat.MinionAtkInc.Set(Attr::Red, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.atkP << " +" << c.inc << " -" << c.dec);
    // The modifiers of red only.
    Stage().PlayerStat.MinionAtkInc.Set(Attr::Red, c.inc);
    Stage().PlayerStat.MinionAtkDec.Set(Attr::Red, c.dec);
    MinionChart row = Row(MoveType::None, 0, 1, 1);
    row.Attr = c.attr;
    row.AtkP = c.atkP;
    MinionBase* m = Summon(row, {0, -2}, 5);
    // The share and the modifiers are single-precision percentages.
    EXPECT_NEAR(m->Stat.Atk, c.atk, 1e-3);
    EXPECT_EQ(m->Stat.Attr, c.attr);
    EXPECT_FLOAT_EQ(m->Stat.CritChance, 0);
    EXPECT_FLOAT_EQ(m->Stat.CritDmg, 100);
    m->gameObject()->SetActive(false);
  }
  // Read once: the caster's later changes do not reach a minion on the field.
  Stage().PlayerStat.MinionAtkInc.Set(Attr::Red, 0);
  Stage().PlayerStat.MinionAtkDec.Set(Attr::Red, 0);
  MinionBase* m = Summon(Row(MoveType::None, 0, 1, 1), {0, -2}, 5);
  hero->Stat.Atk = 5;
  // Half of the 1000 the caster had when it was summoned. An attack read live would now be 2.5.
  EXPECT_DOUBLE_EQ(m->Stat.Atk, 500);
}

TEST_F(MinionTest, ASummonRowPlacesItsMinionsAtFixedPlacesOrBesideTheHero) {
  // A copy, so switching its place type further down leaves the shared table as it was.
  HitresultChart row = Tables().HitresultChart.Find("hr_summon")->front();
  ASSERT_EQ(row.SummonPosType, SummonPosType::Fix);
  HitresultManager::Summon(row, hero);
  // The row summons two at a time and new minions join the end of the list: the fixed pair is at 0
  // and 1, the pair beside the hero at 2 and 3.
  ASSERT_EQ(MinionBase::Minions.size(), 2u);
  EXPECT_LT(engine::Vector2::Distance(At(MinionBase::Minions[0].Get()), {1, 2}), 1e-4f);
  EXPECT_LT(engine::Vector2::Distance(At(MinionBase::Minions[1].Get()), {-1, 2}), 1e-4f);
  row.SummonPosType = SummonPosType::None;
  HitresultManager::Summon(row, hero);
  ASSERT_EQ(MinionBase::Minions.size(), 4u);
  const engine::Vector2 anchor(hero->ProjectileAnchor->position());
  EXPECT_LT(engine::Vector2::Distance(At(MinionBase::Minions[2].Get()), anchor + engine::Vector2{1, 2}), 1e-4f);
  EXPECT_LT(engine::Vector2::Distance(At(MinionBase::Minions[3].Get()), anchor + engine::Vector2{-1, 2}), 1e-4f);
  for (const auto& ref : MinionBase::Minions) {
    EXPECT_EQ(ref->data.Id, "minion_a");
    EXPECT_EQ(ref->caster.Get(), hero);
  }
}

TEST_F(MinionTest, AMinionsHitResultsDamageWithOneCriticalTierAndDebuffNothing) {
  RiggedRandom& rnd = RiggedRandom::Install();
  MinionBase* m = Summon(Row(MoveType::None, 0, 1, 1), {0, -2}, 30);
  // Set directly, so the expected damage does not hang on the hero's sheet.
  m->Stat.Atk = 100;
  m->Stat.Attr = Attr::None;
  EnemyBase* e = Sturdy({0, 2});
  e->Stat.Attr = Attr::None;
  HitresultChart dmg;
  dmg.Id = "hr_m";
  dmg.Type = HitType::Dmg;
  dmg.Prob = 100;
  dmg.FactorOwner = FactorOwner::Caster;
  dmg.Value = 10;
  dmg.ValuePercent = 50;
  // Inherits the chance of 100 from dmg, so when no debuff shows up below, a failed roll is not
  // the reason.
  HitresultChart debuff = dmg;
  debuff.Type = HitType::Debuff;
  debuff.StatType = StatType::Spd;
  debuff.ValuePercent = 50;
  debuff.DurationTime = 5;
  // The base hit is 10 + 50 % of 100 = 60, and a critical doubles it through the default critical
  // damage of 100. The roll must be strictly below the chance: 29.9 against 30 is critical, 30
  // against 30 is not.
  struct Case {
    float critChance, roll;
    double taken;
    bool crit;
  } cases[] = {{0, 0, 60, false}, {30, 29.9f, 120, true}, {30, 30, 60, false}};
  HitresultManager* results = HitresultManager::Ins();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "chance " << c.critChance << " roll " << c.roll);
    numbers.shown.clear();
    m->Stat.CritChance = c.critChance;
    // One draw for the chance of each of the two rows sent; 0 passes at a chance of 100.
    rnd.Ints(0, 100) = {0, 0};
    rnd.Floats(0.0f, 100.0f) = {c.roll};
    const double before = e->Stat.CurHp;
    const float spd = e->Stat.Spd;
    results->SendHitresult({dmg, debuff}, e, m);
    EXPECT_DOUBLE_EQ(before - e->Stat.CurHp, c.taken);
    // One roll for the one tier; the second tier never shows.
    EXPECT_TRUE(rnd.Floats(0.0f, 100.0f).empty());
    // Two rows were sent but one number is shown, so the debuff leaves no trace on screen either.
    ASSERT_EQ(numbers.shown.size(), 1u);
    EXPECT_EQ(numbers.shown[0].isCrit, c.crit);
    EXPECT_FALSE(numbers.shown[0].isCrit2);
    EXPECT_TRUE(e->BuffCon->Buffs.empty());
    EXPECT_FLOAT_EQ(e->Stat.Spd, spd);
  }
  // A failed chance is written to the log.
  engine::Debug::ClearCapture();
  // 99 against the chance of 50 set next is a miss.
  rnd.Ints(0, 100) = {99};
  dmg.Prob = 50;
  results->SendHitresult({dmg}, e, m);
  EXPECT_TRUE(engine::Debug::CapturedContains("미스"));
}

TEST_F(MinionTest, ALostStageOrAnAscensionSendsEveryMinionAway) {
  for (int ascend = 0; ascend < 2; ++ascend) {
    SCOPED_TRACE(ascend ? "ascension" : "lost stage");
    MinionBase* acting = Summon(Row(MoveType::None, 0, 1, 1), {-1, -2}, 30);
    RunGame(1.5);
    MinionBase* appearing = Summon(Row(MoveType::None, 0, 1, 1), {1, -2}, 30);
    // The acting minion is now 2 s old and idle. The appearing one is 0.5 s into its 1.5 s
    // appearance, so the order to leave reaches each in a different state.
    RunGame(0.5);
    ASSERT_TRUE(In<MinionFSM::IdleState>(acting));
    if (ascend) {
      Stage().PlayerData.Stage = ConstantData::PossibleAscensionStage;
      Stage().StartAscension(false);
    } else {
      Stage().LoseStage();
    }
    eng.Step();
    // The acting one begins its fade in the next frame; the appearing one when its appearance ends.
    EXPECT_TRUE(In<MinionFSM::DieState>(acting));
    EXPECT_FALSE(Listed(acting));
    EXPECT_TRUE(Listed(appearing));
    // The appearance ends within this second, and only then does the order to leave take hold: off
    // the list, but still visible for its fade.
    RunGame(1);
    EXPECT_FALSE(Listed(appearing));
    EXPECT_TRUE(appearing->gameObject()->activeSelf());
    // Longer than the 2 s fade, so the later of the two is back in the pool as well.
    RunGame(2.25);
    EXPECT_FALSE(acting->gameObject()->activeSelf());
    EXPECT_FALSE(appearing->gameObject()->activeSelf());
    EXPECT_TRUE(MinionBase::Minions.empty());
    if (ascend) break;
    // Start over on a fresh stage.
    Stage().StopAllCoroutines();
    // The stopped losing sequence would otherwise leave its old handle behind for the second pass.
    Stage().cLoseSeq = {};
  }
}
