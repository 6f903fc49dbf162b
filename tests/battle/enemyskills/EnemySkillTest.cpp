// Enemy skills and enemy buffs: when cool-time and die skills fire, whom they pick, what each hit
// type does, and how every change of an enemy's buff list recomputes its speed, defence and
// immunities.
#include <algorithm>

#include "support/BattleTestKit.h"
#include "battle/enemyskills/EnemyBuffController.h"
#include "battle/enemyskills/EnemySkillController.h"
#include "battle/ports/CombatPorts.h"
#include "data/tables/EnemySkillChart.h"
#include "data/tables/HitresultChart.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

// Records the effects asked for, with the game time.
class FxLog : public EffectDisplay {
 public:
  struct Shown {
    std::string id;
    double at;
  };
  std::vector<Shown> shown;
  void ShowFx(const std::string& id, CharacterAnchor*) override { Add(id); }
  void ShowFx(const std::string& id, CharacterAnchor*, float) override { Add(id); }
  void ShowFx(const std::string& id, engine::Transform*) override { Add(id); }
  void ShowFx(const std::string& id, engine::Vector3) override { Add(id); }
  void ShowFx(const std::string& id) override { Add(id); }
  std::vector<double> Times(const std::string& id) const {
    std::vector<double> out;
    for (const auto& s : shown)
      if (s.id == id) out.push_back(s.at);
    return out;
  }

 private:
  void Add(const std::string& id) { shown.push_back({id, engine::Time::time}); }
};

// Records the damage and heal numbers asked for.
class NumberLog : public DamageNumbers {
 public:
  struct Shown {
    std::string text;
    bool isCrit, isCrit2;
  };
  std::vector<Shown> dmg;
  int heals = 0;
  void ShowDmg(engine::Vector3, const std::string& text, bool isCrit, bool isCrit2) override {
    dmg.push_back({text, isCrit, isCrit2});
  }
  void ShowHeal(engine::Vector3, const std::string&) override { ++heals; }
  void ShowDungeonDmg(engine::Vector3, const std::string&, Attr) override {}
};

EnemySkillChart Skill(const std::string& id, EnemySkillUseConType con, float coolTime, EnemySkillTargetType target,
                      EnemySkillHitType hit, std::string p1 = "", std::string p2 = "", std::string p3 = "") {
  EnemySkillChart s;
  s.Id = id;
  s.UseConType = con;
  s.UseConValue = coolTime;
  s.Target = target;
  s.TotalFrame = 30;
  s.FireFrame = 15;
  s.BeginFx = "begin_" + id;
  s.HitType = hit;
  s.Param1 = std::move(p1);
  s.Param2 = std::move(p2);
  s.Param3 = std::move(p3);
  return s;
}

constexpr double kFrame = 1.0 / 64.0;

}  // namespace

class EnemySkillTest : public BattleTest {
 protected:
  void SetUp() override {
    PlantPlayer();
    StartMain();
    HoldStageLoop();
    HoldHeroes();
    owner = engine::GameObject::Create("Logs");
    EffectDisplay::Install(*owner, &fx);
    DamageNumbers::Install(*owner, &numbers);
  }
  // Runs frames until s seconds of game time have passed.
  void RunGame(double s) {
    const double end = engine::Time::time + s - kFrame / 2;
    eng.RunUntil([&] { return engine::Time::time >= end; }, s * 4 + 1);
  }
  EnemySkillChart& Add(EnemySkillChart row) {
    const std::string id = row.Id;
    return Tables().EnemySkillChart.Set(id, std::move(row));
  }
  // An enemy row of e_weak carrying the skills, under a new id.
  void Carrier(const std::string& id, std::vector<std::string> skills) {
    EnemyChart row = *Tables().EnemyChart.Find("e_weak");
    row.Id = id;
    row.Skill = std::move(skills);
    Tables().EnemyChart.Set(id, row);
  }
  // A standing enemy that cannot die of what the test does.
  EnemyBase* Sturdy(const std::string& id, engine::Vector2 at) {
    EnemyBase* e = PlaceEnemy(id, at);
    e->Stat.MaxHp = e->Stat.CurHp = 1000;
    e->Rb->set_position(at);
    return e;
  }
  static bool Has(const std::vector<engine::Ref<EnemyBase>>& list, EnemyBase* e) {
    return std::any_of(list.begin(), list.end(), [e](const auto& r) { return r.Get() == e; });
  }

  FxLog fx;
  NumberLog numbers;
  engine::GameObject* owner = nullptr;
};

TEST_F(EnemySkillTest, CoolTimeSkillsTakeTurnsAndWaitForTheOneRunning) {
  auto a = Skill("cool3", EnemySkillUseConType::CoolTime, 3, EnemySkillTargetType::Me, EnemySkillHitType::Heal, "0");
  auto b = Skill("cool5", EnemySkillUseConType::None, 5, EnemySkillTargetType::Me, EnemySkillHitType::Heal, "0");
  a.TotalFrame = b.TotalFrame = 60;
  a.FireFrame = b.FireFrame = 30;
  Add(a);
  Add(b);
  Carrier("e_two", {"cool3", "cool5"});
  const double t0 = engine::Time::time;
  EnemyBase* e = Sturdy("e_two", {0, 4});
  ASSERT_EQ(e->SkillCon->Skills.size(), 2u);
  EXPECT_TRUE(e->SkillCon->DieSkills.empty());
  RunGame(12.5);
  // 3 s: the first, running 2 s; the second, full at 5 s, starts in the first frame after it and
  // runs to about 7 s; the first again 3 s after it ended (8 s), the second 5 s after its end.
  const std::vector<double> first = fx.Times("begin_cool3"), second = fx.Times("begin_cool5");
  ASSERT_EQ(first.size(), 2u);
  ASSERT_EQ(second.size(), 2u);
  EXPECT_NEAR(first[0] - t0, 3, 2 * kFrame);
  EXPECT_GT(second[0], first[0] + 2);
  EXPECT_NEAR(second[0] - t0, 5, 3 * kFrame);
  EXPECT_NEAR(first[1] - t0, 8, 3 * kFrame);
  EXPECT_NEAR(second[1] - t0, 12, 6 * kFrame);
}

TEST_F(EnemySkillTest, AStunDelaysTheCoolTimeByItsLength) {
  Add(Skill("cool3", EnemySkillUseConType::CoolTime, 3, EnemySkillTargetType::Me, EnemySkillHitType::Heal, "0"));
  Carrier("e_one", {"cool3"});
  const double t0 = engine::Time::time;
  EnemyBase* e = Sturdy("e_one", {0, 4});
  RunGame(1);
  e->Stun(2);
  RunGame(4.25);
  const auto uses = fx.Times("begin_cool3");
  ASSERT_EQ(uses.size(), 1u);
  EXPECT_NEAR(uses[0] - t0, 5, 3 * kFrame);
}

TEST_F(EnemySkillTest, TargetsFollowTheRowsRule) {
  using T = EnemySkillTargetType;
  Add(Skill("pick", EnemySkillUseConType::CoolTime, 999, T::Me, EnemySkillHitType::Heal, "0"));
  Carrier("e_pick", {"pick"});
  EnemyBase* caster = Sturdy("e_pick", {0, 4});
  // Others at distances 3, 1, 2, 5 and 4 from the caster, in that list order.
  std::vector<EnemyBase*> others;
  for (float dx : {3.0f, 1.0f, 2.0f, 5.0f, 4.0f}) others.push_back(Sturdy("e_weak", {dx, 4}));
  struct Case {
    T target;
    float range;
    int count;
    std::vector<int> expected;  // indexes of others in the order given; -1 the caster
  } cases[] = {
      {T::Me, 0, 0, {-1}},
      {T::Close, 0, 2, {1, 2}},
      {T::Close, 0, 9, {1, 2, 0, 4, 3}},
      {T::All, 0, 0, {-1, 0, 1, 2, 3, 4}},
      {T::All, 2, 0, {-1, 1, 2}},
      {T::AllNotMe, 0, 0, {0, 1, 2, 3, 4}},
      {T::AllNotMe, 3, 0, {0, 1, 2}},
      {T::None, 0, 3, {}},
  };
  EnemySkillChart& row = *Tables().EnemySkillChart.Find("pick");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "target " << static_cast<int>(c.target) << " range " << c.range);
    row.Target = c.target;
    row.TargetRange = c.range;
    row.TargetCount = c.count;
    const auto found = caster->SkillCon->SearchTarget(caster->SkillCon->Skills[0]);
    ASSERT_EQ(found.size(), c.expected.size());
    for (size_t i = 0; i < found.size(); ++i)
      EXPECT_EQ(found[i].Get(), c.expected[i] < 0 ? caster : others[static_cast<size_t>(c.expected[i])]);
  }
  // Close with nobody else on the field finds nobody.
  for (EnemyBase* o : others) o->Destroy();
  row.Target = T::Close;
  row.TargetCount = 2;
  EXPECT_TRUE(caster->SkillCon->SearchTarget(caster->SkillCon->Skills[0]).empty());
}

TEST_F(EnemySkillTest, ASummonOverTheWholeFieldSummonsOncePerTargetBesideTheCaster) {
  Add(Skill("call", EnemySkillUseConType::CoolTime, 1, EnemySkillTargetType::All, EnemySkillHitType::Summon,
            "e_fast", "2"));
  Carrier("e_caller", {"call"});
  EnemyBase* caller = Sturdy("e_caller", {0, 4});
  Sturdy("e_weak", {3, 6});
  Sturdy("e_weak", {-3, 2});
  // Fires at 1.5 s; the summons stand beside the caster when they appear.
  eng.RunUntil([&] { return LiveEnemies() > 3; }, 10);
  ASSERT_EQ(LiveEnemies(), 3 + 3 * 2);
  const engine::Vector3 from = caller->transform()->position();
  for (const auto& ref : EnemyBase::Enemies) {
    EnemyBase* e = ref.Get();
    if (!e->chart || e->chart->Id != "e_fast") continue;
    const engine::Vector3 p = e->transform()->position();
    EXPECT_LE(std::abs(p.x - from.x), 1.0f + 1e-4f);
    EXPECT_GE(p.y - from.y, 0.2f - 1e-4f);
    EXPECT_LE(p.y - from.y, 2.0f + 1e-4f);
  }
  // The skill runs to 2 s: one use, and the summons were no targets of it.
  RunGame(0.4);
  EXPECT_EQ(LiveEnemies(), 3 + 3 * 2);
}

TEST_F(EnemySkillTest, HealDamageImmuneBuffAndDebuffReachTheirTarget) {
  using H = EnemySkillHitType;
  Add(Skill("heal", EnemySkillUseConType::CoolTime, 1, EnemySkillTargetType::Me, H::Heal, "10"));
  Add(Skill("hurt", EnemySkillUseConType::CoolTime, 1, EnemySkillTargetType::Me, H::Dmg, "10"));
  Add(Skill("immune", EnemySkillUseConType::CoolTime, 1, EnemySkillTargetType::Me, H::Immune, "Blue", "4"));
  Add(Skill("slow", EnemySkillUseConType::CoolTime, 1, EnemySkillTargetType::Me, H::Debuff, "Spd", "40", "4"));
  Add(Skill("armour", EnemySkillUseConType::CoolTime, 1, EnemySkillTargetType::Me, H::Buff, "Def", "50", "4"));
  struct Case {
    const char* skill;
    double hp;       // after the use, of 1000 with 500 to begin with
    float spdShare;  // speed as a share of the speed without buffs
    float defShare;
    bool blueImmune;
    int dmgNumbers, healNumbers;
  } cases[] = {
      {"heal", 600, 1, 1, false, 0, 1}, {"hurt", 400, 1, 1, false, 1, 0}, {"immune", 500, 1, 1, true, 0, 0},
      {"slow", 500, 0.6f, 1, false, 0, 0}, {"armour", 500, 1, 1.5f, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    numbers.dmg.clear();
    numbers.heals = 0;
    const std::string id = std::string("e_") + c.skill;
    Carrier(id, {c.skill});
    // Units hold their row; the defence a buff change starts from is the row's.
    EnemyChart row = *Tables().EnemyChart.Find(id);
    row.Def = 10;
    Tables().EnemyChart.Set(id, row);
    EnemyBase* e = Sturdy(id, {0, 4});
    e->Stat.Def = 10;
    e->Stat.CurHp = 500;
    const float spd = e->Stat.Spd, def = e->Stat.Def;
    RunGame(1.75);
    // Percentages are single-precision shares of the maximum.
    EXPECT_NEAR(e->Stat.CurHp, c.hp, 1e-3);
    EXPECT_FLOAT_EQ(e->Stat.Spd, spd * c.spdShare);
    EXPECT_FLOAT_EQ(e->Stat.Def, def * c.defShare);
    EXPECT_EQ(std::count(e->Stat.Immunes.begin(), e->Stat.Immunes.end(), Attr::Blue), c.blueImmune ? 1 : 0);
    ASSERT_EQ(numbers.dmg.size(), static_cast<size_t>(c.dmgNumbers));
    for (const auto& n : numbers.dmg) EXPECT_FALSE(n.isCrit || n.isCrit2);
    EXPECT_EQ(numbers.heals, c.healNumbers);
    e->Destroy();
  }
  // A blue immunity ignores blue damage and only blue damage.
  Carrier("e_immune2", {"immune"});
  EnemyBase* e = Sturdy("e_immune2", {0, 4});
  e->Stat.Attr = Attr::None;
  RunGame(1.75);
  EXPECT_EQ(e->TakeDmg(50.0, Attr::Blue, false, 0), 0);
  EXPECT_EQ(e->TakeDmg(50.0, Attr::Red, false, 0), 50);
}

TEST_F(EnemySkillTest, EveryBuffChangeRecomputesFromTheUnbuffedValues) {
  Add(Skill("haste50", EnemySkillUseConType::None, 1, EnemySkillTargetType::Me, EnemySkillHitType::Buff, "Spd", "50",
            "2"));
  Add(Skill("drag", EnemySkillUseConType::None, 1, EnemySkillTargetType::Me, EnemySkillHitType::Debuff, "Spd", "100",
            "2"));
  Add(Skill("drag150", EnemySkillUseConType::None, 1, EnemySkillTargetType::Me, EnemySkillHitType::Debuff, "Spd",
            "150", "2"));
  Add(Skill("green", EnemySkillUseConType::None, 1, EnemySkillTargetType::Me, EnemySkillHitType::Immune, "Green",
            "2"));
  Add(Skill("green3", EnemySkillUseConType::None, 1, EnemySkillTargetType::Me, EnemySkillHitType::Immune, "Green",
            "3"));
  HitresultChart slow30;
  slow30.Id = "hr_slow30";
  slow30.Type = HitType::Debuff;
  slow30.StatType = StatType::Spd;
  slow30.ValuePercent = 30;
  slow30.DurationTime = 4;
  HitresultChart atkDebuff = slow30;
  atkDebuff.Id = "hr_atk";
  atkDebuff.StatType = StatType::Atk;
  atkDebuff.DurationFx = "fx_atk";
  const HitresultChart& slowRow = Tables().HitresultChart.Set("hr_slow30", {slow30}).front();
  const HitresultChart& atkRow = Tables().HitresultChart.Set("hr_atk", {atkDebuff}).front();

  EnemyBase* e = PlaceEnemy("e_weak", {0, 25}, 1, true);
  EnemyBuffController& buffs = *e->BuffCon;
  const float spd = e->Stat.Spd;
  auto give = [&](const std::string& skill) {
    EnemyBuff b;
    b.SetEnemyBuff(skill);
    buffs.TakeBuff(b);
  };
  auto hero = [&](const HitresultChart& row) {
    EnemyBuff b;
    b.SetHitresult(row);
    buffs.TakeBuff(b);
  };
  // A skill's 50 % haste with a hero's 30 % slow: 120 %; the haste ends at 2 s: 70 %.
  give("haste50");
  hero(slowRow);
  EXPECT_FLOAT_EQ(e->Stat.AddSpd, 20);
  EXPECT_FLOAT_EQ(e->Stat.Spd, spd * 1.2f);
  eng.Step();
  EXPECT_NEAR(e->Rb->velocity().y, -spd * 1.2f, 1e-4);
  RunGame(2.25);
  EXPECT_FLOAT_EQ(e->Stat.Spd, spd * 0.7f);
  RunGame(2);
  EXPECT_FLOAT_EQ(e->Stat.Spd, spd);
  EXPECT_TRUE(buffs.Buffs.empty());

  // Terms summing to -100 stop the enemy; below -100 it walks up the field.
  give("drag");
  EXPECT_FLOAT_EQ(e->Stat.Spd, 0);
  RunGame(2.25);
  give("drag150");
  eng.Step();
  EXPECT_FLOAT_EQ(e->Stat.Spd, -spd * 0.5f);
  EXPECT_GT(e->Rb->velocity().y, 0);
  RunGame(2.25);

  // The same immunity twice is listed once and lasts until the later one ends.
  give("green");
  RunGame(1);
  give("green3");
  EXPECT_EQ(buffs.Buffs.size(), 2u);
  EXPECT_EQ(e->Stat.Immunes, std::vector<Attr>{Attr::Green});
  RunGame(1.5);
  EXPECT_EQ(e->Stat.Immunes, std::vector<Attr>{Attr::Green});
  RunGame(2);
  EXPECT_TRUE(e->Stat.Immunes.empty());

  // A hero's debuff of another stat changes nothing but lives its time and shows its effect.
  hero(atkRow);
  EXPECT_EQ(buffs.Buffs.size(), 1u);
  EXPECT_FLOAT_EQ(e->Stat.Spd, spd);
  EXPECT_EQ(fx.Times("fx_atk").size(), 1u);
  RunGame(4.25);
  EXPECT_TRUE(buffs.Buffs.empty());
}

TEST_F(EnemySkillTest, ADieSkillStartsAsTheDeathBeginsAndFiresOnItsFrame) {
  auto blast = Skill("blast", EnemySkillUseConType::Die, 0, EnemySkillTargetType::All, EnemySkillHitType::Dmg, "10");
  blast.TargetRange = 10;
  blast.FireFrame = 30;
  Add(blast);
  auto late = Skill("late", EnemySkillUseConType::Die, 0, EnemySkillTargetType::Me, EnemySkillHitType::Heal, "10");
  late.FireFrame = 50;
  late.TotalFrame = 60;
  late.HitFx = "late_hit";
  Add(late);
  Carrier("e_bomb", {"blast", "late"});
  EnemyBase* bomb = Sturdy("e_bomb", {0, 4});
  ASSERT_EQ(bomb->SkillCon->DieSkills.size(), 2u);
  EXPECT_TRUE(bomb->SkillCon->Skills.empty());
  EnemyBase* near = Sturdy("e_weak", {1, 4});
  const double t0 = engine::Time::time;
  bomb->TakeDmg(5000.0, Attr::None, false, 0);
  ASSERT_TRUE(bomb->isDie);
  // Both started at once, their begin effects shown at the start of the death.
  EXPECT_EQ(fx.Times("begin_blast"), std::vector<double>{t0});
  EXPECT_EQ(fx.Times("begin_late"), std::vector<double>{t0});
  RunGame(0.9);
  EXPECT_DOUBLE_EQ(near->Stat.CurHp, 1000);
  RunGame(0.2);
  // Fired 1 s into the death on every target chosen at its start, the dying caster included.
  EXPECT_NEAR(near->Stat.CurHp, 900, 1e-3);
  EXPECT_EQ(numbers.dmg.size(), 2u);
  // The enemy leaves at 1.5 s: a die skill firing at 50 frames never reaches its effect.
  RunGame(1);
  EXPECT_FALSE(bomb->gameObject()->activeSelf());
  EXPECT_TRUE(fx.Times("late_hit").empty());
}

// A dying enemy outlives the field: a lost stage or an ascension switches every enemy on it off
// while the die skill of one whose death began just before waits for its frame. A target back in
// its pool is no longer on the field and takes nothing; one still on it (dying or not) does.
TEST_F(EnemySkillTest, ADieSkillSparesTheTargetsSwitchedOffBeforeItFires) {
  using H = EnemySkillHitType;
  struct Case {
    const char* skill;
    H hit;
    const char *p1, *p2, *p3;
  } cases[] = {
      {"burst", H::Dmg, "25", "", ""},
      {"rally", H::Buff, "Spd", "30", "3"},
      {"shelter", H::Immune, "Red", "3", ""},
      {"mend", H::Heal, "10", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    engine::Debug::ClearCapture();
    numbers.dmg.clear();
    numbers.heals = 0;
    auto row = Skill(c.skill, EnemySkillUseConType::Die, 0, EnemySkillTargetType::AllNotMe, c.hit, c.p1, c.p2, c.p3);
    row.TargetRange = 3;
    row.FireFrame = 6;
    row.TotalFrame = 15;
    Add(row);
    const std::string id = std::string("e_") + c.skill;
    Carrier(id, {c.skill});
    EnemyBase* caster = Sturdy(id, {0, 4});
    EnemyBase* gone = Sturdy("e_weak", {1, 4});
    EnemyBase* stays = Sturdy("e_weak", {-1, 4});
    gone->Stat.CurHp = stays->Stat.CurHp = 500;
    caster->TakeDmg(5000.0, Attr::None, false, 0);
    ASSERT_TRUE(caster->isDie);
    // Cleared off the field the way the stage clears it, before the skill's frame.
    RunGame(0.1);
    gone->Destroy();
    ASSERT_FALSE(gone->gameObject()->activeSelf());
    RunGame(0.4);
    EXPECT_FALSE(engine::Debug::CapturedContains("couldn't be started"));
    EXPECT_DOUBLE_EQ(gone->Stat.CurHp, 500);
    EXPECT_TRUE(gone->BuffCon->Buffs.empty());
    EXPECT_TRUE(gone->Stat.Immunes.empty());
    // The one left on the field took the skill.
    const bool changed = stays->Stat.CurHp != 500 || !stays->BuffCon->Buffs.empty();
    EXPECT_TRUE(changed);
    EXPECT_EQ(numbers.dmg.size(), c.hit == H::Dmg ? 1u : 0u);
    EXPECT_EQ(numbers.heals, c.hit == H::Heal ? 1 : 0);
    stays->Destroy();
    RunGame(1.5);
  }
}

TEST_F(EnemySkillTest, AParameterThatIsNoNumberIsReportedAndTheGameGoesOn) {
  Add(Skill("bad", EnemySkillUseConType::CoolTime, 1, EnemySkillTargetType::Me, EnemySkillHitType::Heal, "lots"));
  Carrier("e_bad", {"bad", "missing_skill"});
  EnemyBase* e = Sturdy("e_bad", {0, 4});
  EXPECT_TRUE(engine::Debug::CapturedContains("missing_skill"));
  e->Stat.CurHp = 500;
  RunGame(1.75);
  EXPECT_DOUBLE_EQ(e->Stat.CurHp, 500);
  EXPECT_TRUE(engine::Debug::CapturedContains("skill bad has Param1 'lots', which is not a number"));
}
