// A hero's skill: when a tap uses it, its fire frames and length, the cool time after a use, the
// automatic use, and the timed hero buffs that stack and end on time.
#include "support/BattleTestKit.h"
#include "battle/HeroUi.h"
#include "battle/skills/BuffController.h"
#include "battle/skills/SkillController.h"
#include "battle/ports/CombatPorts.h"
#include "data/tables/SkillChart.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "screens/dialog/DialogCautionBar.h"
#include "support/RiggedRandom.h"

namespace {

// Records when each result-group sequence is asked for; runs none.
class GroupLog : public SkillResults {
 public:
  std::vector<double> at;
  engine::Routine ResultGroupSequence(std::vector<ResultGroupChart>, HeroBase*, SkillType) override {
    at.push_back(engine::Time::time);
    co_return;
  }
};

int Cautions() { return static_cast<int>(engine::FindObjectsOfType<DialogCautionBar>().size()); }

}  // namespace

class SkillTest : public BattleTest {
 protected:
  void SetUp() override {
    PlantPlayer();
    StartMain();
    HoldStageLoop();
    hero = HeroBase::Heroes[0].Get();
    skills = hero->SkillCon.Get();
    ASSERT_NE(skills, nullptr);
    ASSERT_NE(skills->Skill.Data, nullptr);
    row = *skills->Skill.Data;
    owner = engine::GameObject::Create("GroupLog");
    SkillResults::Install(*owner, &groups);
  }
  // The hero's skill as the given row, full.
  void UseRow(const SkillChart& r) {
    row = r;
    skills->Skill.Data = &row;
    skills->Skill._CoolTime = row.CoolTime;
    skills->Skill.CoolTime = row.CoolTime;
  }
  SkillChart Row(SkillType type, std::vector<float> frames, float total) const {
    SkillChart r = row;
    r.Type = type;
    r.FireFrame = std::move(frames);
    r.ResultGroup.assign(r.FireFrame.size(), "rg_a");
    r.TotalFrame = total;
    r.Anim = "";
    return r;
  }
  // Runs frames until s seconds of game time have passed (the game runs faster than real time).
  void RunGame(double s) {
    const double end = engine::Time::time + s;
    eng.RunUntil([&] { return engine::Time::time >= end; }, s * 4 + 1);
  }
  EnemyBase* Sturdy(engine::Vector2 at) {
    EnemyBase* e = PlaceEnemy("e_weak", at);
    e->Stat.MaxHp = e->Stat.CurHp = 1e9;
    e->Rb->set_position(at);
    return e;
  }
  HeroBase* hero = nullptr;
  SkillController* skills = nullptr;
  SkillChart row;
  GroupLog groups;
  engine::GameObject* owner = nullptr;
};

TEST_F(SkillTest, ATapUsesOnlyAFullSkillThatHasWhatItNeeds) {
  // Not full: refused silently.
  UseRow(Row(SkillType::Active, {10}, 30));
  skills->Skill.CoolTime = row.CoolTime - 0.5f;
  EXPECT_FALSE(skills->UseSkill());
  EXPECT_EQ(Cautions(), 0);

  // An enemy-target skill with an enemy on the field but none in view: the caution, unless the
  // automatic skill runs.
  UseRow(Row(SkillType::ActiveEnemyTarget, {10}, 30));
  Sturdy({0, 30});
  eng.Step();
  ASSERT_TRUE(hero->Range->Targets.empty());
  Stage().PlayerStat.UseAutoSkill = true;
  EXPECT_FALSE(skills->UseSkill());
  EXPECT_EQ(Cautions(), 0);
  Stage().PlayerStat.UseAutoSkill = false;
  EXPECT_FALSE(skills->UseSkill());
  eng.Step();
  EXPECT_EQ(Cautions(), 1);

  // In view: used once; a second tap while it runs starts nothing.
  Sturdy({0, 2});
  eng.Step();
  EXPECT_TRUE(skills->UseSkill());
  EXPECT_FALSE(skills->UseSkill());
  RunGame(1.5);
  EXPECT_EQ(groups.at.size(), 1u);
}

TEST_F(SkillTest, GroupsStartAtTheirFireFramesAndTheSkillEndsAfterItsTotalFrames) {
  struct Case {
    float total;
    std::vector<double> fire;  // seconds after the use
    double end;
  } cases[] = {{45, {1.0 / 3, 5.0 / 6}, 1.5}, {20, {1.0 / 3, 5.0 / 6}, 5.0 / 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.total);
    groups.at.clear();
    UseRow(Row(SkillType::Active, {10, 25}, c.total));
    const double t0 = engine::Time::time;
    ASSERT_TRUE(skills->UseSkill());
    ASSERT_TRUE(eng.RunUntil([&] { return !skills->cSkill.valid(); }, 5));
    EXPECT_NEAR(engine::Time::time - t0, c.end, 0.05);
    ASSERT_EQ(groups.at.size(), c.fire.size());
    for (size_t i = 0; i < c.fire.size(); ++i) EXPECT_NEAR(groups.at[i] - t0, c.fire[i], 0.05);
  }
}

// Cool time 10 and delay 2: empty through the delay, ready 12 s after the skill ends; the touch
// cut adds nothing during the delay and never passes the full time.
TEST_F(SkillTest, AfterAUseTheCoolTimeWaitsItsDelayThenFills) {
  SkillChart r = Row(SkillType::Active, {3}, 6);
  r.CoolTime = 10;
  r.CoolDealy = 2;
  UseRow(r);
  ASSERT_TRUE(skills->UseSkill());
  ASSERT_TRUE(eng.RunUntil([&] { return !skills->cSkill.valid(); }, 2));
  const double t0 = engine::Time::time;
  EXPECT_FLOAT_EQ(skills->Skill.CoolTime, -2);
  skills->Skill.CoolTimeDesc(1);
  EXPECT_LT(skills->Skill.CoolTime, -1.9f);
  RunGame(1.5);
  EXPECT_LE(hero->Ui->SkillCoolTimeFrame->fillAmount, 0);
  ASSERT_TRUE(eng.RunUntil([&] { return skills->Skill.CoolTime >= 10; }, 20));
  EXPECT_NEAR(engine::Time::time - t0, 12, 0.05);
  EXPECT_GE(hero->Ui->SkillCoolTimeFrame->fillAmount, 1);
  skills->Skill.CoolTime = 9.5f;
  skills->Skill.CoolTimeDesc(1);
  EXPECT_FLOAT_EQ(skills->Skill.CoolTime, 10);
}

// Under the automatic skill an Active skill goes within about a second of being ready; an
// enemy-target one only while at least six enemies are within 12 units.
TEST_F(SkillTest, TheAutomaticSkillUsesAReadySkillWhenEnoughEnemiesAreNear) {
  Stage().PlayerStat.UseAutoSkill = true;
  UseRow(Row(SkillType::Active, {3}, 6));
  RunGame(1.1);
  EXPECT_EQ(groups.at.size(), 1u);

  groups.at.clear();
  UseRow(Row(SkillType::ActiveEnemyTarget, {3}, 6));
  const engine::Vector2 h = hero->transform()->position();
  for (int i = 0; i < 5; ++i) Sturdy({h.x + 0.5f * static_cast<float>(i), h.y + 8});
  RunGame(2.5);
  EXPECT_TRUE(groups.at.empty());
  Sturdy({h.x, h.y + 9});
  RunGame(1.1);
  EXPECT_EQ(groups.at.size(), 1u);
}

// Two attack buffs of 20 and a debuff of 10: the sheet's attack times 1.3, each ending on its
// own; a row without duration lasts 99999 s.
TEST_F(SkillTest, HeroBuffsStackAndEndOnTheirOwnTimers) {
  BuffController* buffs = hero->BuffCon.Get();
  const double sheet = hero->Stat.Atk;
  auto make = [](HitType type, float percent, float duration) {
    HitresultChart r;
    r.Type = type;
    r.StatType = StatType::Atk;
    r.ValuePercent = percent;
    r.DurationTime = duration;
    return r;
  };
  const HitresultChart up1 = make(HitType::Buff, 20, 1), up2 = make(HitType::Buff, 20, 2),
                       down = make(HitType::Debuff, 10, 3), forever = make(HitType::Buff, 50, 0);
  for (const HitresultChart* r : {&up1, &up2, &down}) {
    BuffData b;
    b.SetData(*r);
    buffs->TakeBuff(b);
  }
  EXPECT_NEAR(hero->Stat.Atk, sheet * 1.3, sheet * 1e-6);
  RunGame(1.1);
  EXPECT_NEAR(hero->Stat.Atk, sheet * 1.1, sheet * 1e-6);
  RunGame(1);
  EXPECT_NEAR(hero->Stat.Atk, sheet * 0.9, sheet * 1e-6);
  RunGame(1);
  EXPECT_NEAR(hero->Stat.Atk, sheet, sheet * 1e-6);
  EXPECT_TRUE(buffs->Buffs.empty());

  BuffData b;
  b.SetData(forever);
  EXPECT_FLOAT_EQ(b.DurationTime, 99999);
  buffs->TakeBuff(b);
  RunGame(5);
  EXPECT_NEAR(hero->Stat.Atk, sheet * 1.5, sheet * 1e-6);
}
