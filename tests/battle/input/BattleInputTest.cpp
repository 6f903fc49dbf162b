/*
 * Drives taps through the engine's input and checks what they lead to on the battle field: the
 * projectile launched, its direction and attack, and the percent roll that may charge hero skills.
 * The fixture starts a held field and then installs a rigged random source, which both feeds
 * chosen draws and counts those made. Results are read back from the TouchBullet pools, the shared
 * hero list and that source.
 */
#include "battle/input/BattleInputManager.h"

#include "support/BattleTestKit.h"
#include "battle/skills/SkillController.h"
#include "combat/ProjectileController.h"
#include "engine/input/Input.h"
#include "engine/ui/Camera.h"
#include "support/RiggedRandom.h"
#include "support/ui/UiDriver.h"

class BattleInputTest : public BattleTest {
 protected:
  void SetUp() override {
    StartHeldField();
    rig = &RiggedRandom::Install();
  }
  static engine::Vector2 Screen(engine::Vector3 world) {
    const engine::Vector3 s = engine::Camera::WorldToScreen(engine::Camera::main(), world);
    return {s.x, s.y};
  }
  // Pooled projectiles stay in their pool switched off after use, so only the active ones count as
  // shots in flight.
  std::vector<ProjectileController*> Touches() {
    std::vector<ProjectileController*> out;
    for (auto* p : ObjectPooler::GetAllPools<ProjectileController>("TouchBullet"))
      if (p->gameObject()->activeSelf()) out.push_back(p);
    return out;
  }
  double HeroAttack() {
    double sum = 0;
    for (const auto& h : HeroBase::Heroes) sum += h->Stat.Atk;
    return sum;
  }
  RiggedRandom* rig = nullptr;
};

TEST_F(BattleInputTest, AFieldTapFiresAtTheNearestLivingEnemyOnScreenOrStraightUp) {
  UiDriver ui(eng);
  const engine::Vector3 tap{0, 0, 0};
  ui.TapWorld(tap);
  auto shots = Touches();
  ASSERT_EQ(shots.size(), 1u) << "one projectile per row of touch_attack_1";
  EXPECT_FLOAT_EQ(shots[0]->dir.x, 0);
  EXPECT_FLOAT_EQ(shots[0]->dir.y, 1) << "no enemy: straight up";
  // The factor is a float widened to double. It differs from the double 0.2 by more than
  // EXPECT_DOUBLE_EQ tolerates.
  EXPECT_DOUBLE_EQ(shots[0]->atk, HeroAttack() * static_cast<double>(0.2f));
  // Lets the first shot leave play, since Touches would otherwise count it together with the next
  // one.
  eng.RunFor(5);

  const engine::Vector3 edgeTap{-4, 0, 0};
  EnemyBase* far = PlaceEnemy("e_weak", {3, 4});
  EnemyBase* near = PlaceEnemy("e_weak", {-2, 1});
  EnemyBase* dead = PlaceEnemy("e_weak", {-4.3f, -0.6f});  // nearest, off the line of fire
  dead->Stat.CurHp = 0;
  PlaceEnemy("e_weak", {-5.8f, 0});  // nearer than the living one, but off screen
  ui.TapWorld(edgeTap);
  shots = Touches();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0]->target.Get(), near);
  // From the tap at (-4, 0) to the enemy at (-2, 1) is (2, 1), about 2.2 units; the far one is
  // about 8 units away.
  const engine::Vector2 expected = engine::Vector2{2, 1}.normalized();
  EXPECT_NEAR(shots[0]->dir.x, expected.x, 1e-4);
  EXPECT_NEAR(shots[0]->dir.y, expected.y, 1e-4);
  (void)far;
}

TEST_F(BattleInputTest, OneAttackPerFrameNothingOverTheUiAndNothingWhilePaused) {
  // Two fingers down in one frame: only the first is acted on.
  engine::Input::InjectPress(Screen({0, 0, 0}), 0);
  engine::Input::InjectPress(Screen({1, 1, 0}), 1);
  eng.Step();
  EXPECT_EQ(Touches().size(), 1u);
  EXPECT_EQ(rig->IntDraws(0, 100), 1) << "one skill-charge roll";
  engine::Input::InjectRelease(Screen({0, 0, 0}), 0);
  engine::Input::InjectRelease(Screen({1, 1, 0}), 1);
  eng.Step();
  eng.RunFor(5);

  UiDriver ui(eng);
  ui.TapScreen(UiDriver::ScreenCenter("Ui Canvas/PlayerUi"));
  EXPECT_TRUE(Touches().empty()) << "a press on the bottom bar never reaches the field";
  // The count is cumulative, so a total still at 1 means this press made no roll.
  EXPECT_EQ(rig->IntDraws(0, 100), 1);

  BattleInputManager::Ins()->isPause = true;
  ui.TapWorld({0, 0, 0});
  EXPECT_TRUE(Touches().empty());
  EXPECT_EQ(rig->IntDraws(0, 100), 1) << "paused: no roll either";
}

TEST_F(BattleInputTest, TheSkillChargeChanceIsAWholePercent) {
  struct Case {
    float chance;
    int draw;
    // A draw strictly below the chance charges: at 30, 29 does and 30 does not, and at 0 even a
    // draw of 0 fails.
    bool charges;
  } cases[] = {{0, 0, false}, {100, 99, true}, {30, 29, true}, {30, 30, false}};
  UiDriver ui(eng);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.chance) + " / " + std::to_string(c.draw));
    Stage().PlayerStat.TouchSkillCoolDecProb = c.chance;
    for (const auto& h : HeroBase::Heroes) {
      // Reset for each case, because a charge lifts CoolTime from 2 to 3 and would carry over into
      // the next one.
      h->SkillCon->Skill._CoolTime = 10;
      h->SkillCon->Skill.CoolTime = 2;
    }
    rig->Ints(0, 100).push_back(c.draw);
    ui.TapWorld({0, 0, 0});
    for (const auto& h : HeroBase::Heroes) EXPECT_FLOAT_EQ(h->SkillCon->Skill.CoolTime, c.charges ? 3 : 2);
  }
}
