/*
 * Turns effect rows into stat changes and checks each stage: the value a row has at a level, the
 * condition that lets it act, the fields it writes, and the list that a full rebuild collects from
 * the player's records. A row is paired with a level in SEData, SetValue works out the amount, and
 * SEManager adds it to the shared PlayerStat of the stage or to the Stat of deployed heroes. Those
 * structures are flattened into name-to-number sheets, so a comparison of two sheets also exposes
 * fields that should have stayed put. Player records are planted before StartMain, because the
 * scene builds its heroes from them. Stats are reset with InitAllStat before effects are applied
 * by hand, since each effect adds to what is already there.
 */
#include "combat/status/SEManager.h"

#include <map>
#include <string>
#include <vector>

#include "support/BattleTestKit.h"
#include "combat/status/SEData.h"
#include "data/tables/SEChart.h"
#include "screens/bars/TopBar.h"

namespace {

// Builds an unconditional row. The three text parameters are the direction word, the stat key and
// the base amount, which stays text as in the tables. The target parameters are left empty, so a
// test that needs a hero, enemy or minion selection sets TParam1 to TParam3 itself. With the
// default step and rate of 0 the linear rule gives the base at every level from 1 up.
SEChart Row(const std::string& id, SETargetType target, SEEffectType effect, const std::string& dir,
            const std::string& key, const std::string& base, double incValue = 0, float rate = 0) {
  SEChart c;
  c.Id = id;
  c.ConType = SEConType::None;
  c.TargetType = target;
  c.EffectType = effect;
  c.EParam1 = dir;
  c.EParam2 = key;
  c.EParam5 = base;
  c.LvUpIncValue = incValue;
  c.LvUpIncRate = rate;
  return c;
}

using Sheet = std::map<std::string, double>;

// Flattens the player-wide stats into one map, integers widened to double. A field that is not
// listed here is invisible to the "nothing else changed" checks, so a new stat field has to be
// added here to be covered.
Sheet PlayerSheet(const PlayerStat& p) {
  Sheet s{{"StartStage", p.StartStage},
          {"AscensionReward", p.AscensionReward},
          {"AscensionGold", p.AscensionGold},
          {"GetSoulStoneRate", p.GetSoulStoneRate},
          {"OfflineRewardLimitMin", p.OfflineRewardLimitMin},
          {"OfflineRewardAdd", p.OfflineRewardAdd},
          {"QuestTime", p.QuestTime},
          {"QuestReward", p.QuestReward},
          {"UseAutoSkillRate", p.UseAutoSkillRate},
          {"MoatSlowRate", p.MoatSlowRate},
          {"LvUpGold", p.LvUpGold},
          {"TouchSkillCoolDecProb", p.TouchSkillCoolDecProb}};
  // Pointers are enough because the maps belong to p, which outlives this call; nothing is copied
  // until the values are read below.
  const std::pair<const char*, const AttrMap*> maps[] = {
      {"NormalEnemyGoldInc", &p.NormalEnemyGoldInc}, {"NormalEnemyGoldDec", &p.NormalEnemyGoldDec},
      {"BossEnemyGoldInc", &p.BossEnemyGoldInc},     {"BossEnemyGoldDec", &p.BossEnemyGoldDec},
      {"NormalEnemyHpInc", &p.NormalEnemyHpInc},     {"NormalEnemyHpDec", &p.NormalEnemyHpDec},
      {"BossEnemyHpInc", &p.BossEnemyHpInc},         {"BossEnemyHpDec", &p.BossEnemyHpDec},
      {"NormalEnemySpdInc", &p.NormalEnemySpdInc},   {"NormalEnemySpdDec", &p.NormalEnemySpdDec},
      {"BossEnemySpdInc", &p.BossEnemySpdInc},       {"BossEnemySpdDec", &p.BossEnemySpdDec},
      {"NormalEnemyDefInc", &p.NormalEnemyDefInc},   {"NormalEnemyDefDec", &p.NormalEnemyDefDec},
      {"BossEnemyDefInc", &p.BossEnemyDefInc},       {"BossEnemyDefDec", &p.BossEnemyDefDec},
      {"MinionAtkInc", &p.MinionAtkInc},             {"MinionAtkDec", &p.MinionAtkDec},
      {"MinionSpdInc", &p.MinionSpdInc},             {"MinionSpdDec", &p.MinionSpdDec}};
  // Each map yields four entries named like "BossEnemyHpInc.Red", the form the expected sheets
  // use. None is read too, although no case expects a change there: an effect that wrote to it
  // would show up as an extra entry.
  for (const auto& [name, map] : maps)
    for (Attr a : {Attr::None, Attr::Red, Attr::Green, Attr::Blue})
      s[std::string(name) + "." + std::string(EnumName(a))] = map->Get(a);
  return s;
}

// Holds the increase and decrease parts of a hero's stats, not the resulting values. The final Atk
// is absent, which is why the rebuild test compares it separately.
Sheet HeroSheet(const HeroStat& h) {
  return {{"AtkInc", h.AtkInc},           {"AtkDec", h.AtkDec},           {"AtkIncRate", h.AtkIncRate},
          {"AtkDecRate", h.AtkDecRate},   {"SpdInc", h.SpdInc},           {"SpdDec", h.SpdDec},
          {"CritChanceInc", h.CritChanceInc}, {"CritChanceDec", h.CritChanceDec},
          {"CritChance2Inc", h.CritChance2Inc}, {"CritChance2Dec", h.CritChance2Dec},
          {"CritDmgInc", h.CritDmgInc},   {"CritDmgDec", h.CritDmgDec},   {"CritDmg2Inc", h.CritDmg2Inc},
          {"CritDmg2Dec", h.CritDmg2Dec}, {"CoolTimeInc", h.CoolTimeInc}, {"CoolTimeDec", h.CoolTimeDec},
          {"PenCountInc", h.PenCountInc}, {"PenCountDec", h.PenCountDec}};
}

// Every entry of after that differs from before, as after minus before.
Sheet Changes(const Sheet& before, const Sheet& after) {
  Sheet out;
  // Walks the keys of after and looks each up with at(), which throws on a missing key, so both
  // sheets must come from the same function. The comparison is exact: an untouched field drops
  // out, and a touched one that ends at its old number, such as a StartStage clamped back to 1,
  // counts as unchanged.
  for (const auto& [k, v] : after)
    if (v != before.at(k)) out[k] = v - before.at(k);
  return out;
}

}  // namespace

// Checks the value through both routes: SetValue at the level itself and NextSetValue from one
// level below. Both must agree, otherwise a preview of the next level would differ from what the
// level then gives.
TEST(SEDataTest, ValueAtALevelFollowsTheLinearOrTheGeometricRule) {
  struct Case {
    const char* name;
    SETargetType target;
    const char* key;
    const char* base;
    double incValue;
    float rate;
    int lv;
    double expected;
  };
  // The linear rule is (base + step * (lv - 1)) * rate^(lv - 1), with a rate of 0 or less left
  // out: 10, step 2, level 3 gives 14, and rate 0.5 makes it 3.5. The geometric rule, seen for
  // hero Atk and enemy Gold, sums base * rate^i over the levels and ignores the step: 10 + 20 + 40
  // = 70. Its result is rounded with halves going to the even number, so 12.5 becomes 12 and 13.5
  // becomes 14. The 1.1 case multiplies in float first, to match single-precision rates.
  const Case cases[] = {
      {"level 0 is 0", SETargetType::Player, "LvUpGold", "7.25", 3, 1.5f, 0, 0},
      {"linear level 1 is exactly the base", SETargetType::Player, "LvUpGold", "7.25", 3, 1.5f, 1, 7.25},
      {"linear, rate 0: only the step grows", SETargetType::Player, "LvUpGold", "10", 2, 0, 3, 14},
      {"linear, negative rate counts as none", SETargetType::Player, "LvUpGold", "10", 2, -1, 3, 14},
      {"linear with rate 1.1", SETargetType::Player, "LvUpGold", "10", 2, 1.1f, 3,
       14 * static_cast<double>(1.1f * 1.1f)},
      {"linear with a shrinking rate", SETargetType::Player, "LvUpGold", "10", 2, 0.5f, 3, 14 * 0.25},
      {"geometric hero Atk", SETargetType::Hero, "Atk", "10", 99, 2, 3, 70},
      {"geometric rounds 12.5 to even", SETargetType::Hero, "Atk", "5", 0, 1.5f, 2, 12},
      {"geometric rounds 13.5 to even", SETargetType::Enemy, "Gold", "9", 0, 0.5f, 2, 14},
      {"geometric level 1 is the base rounded", SETargetType::Enemy, "Gold", "2.5", 0, 2, 1, 2},
      {"enemy Hp is linear", SETargetType::Enemy, "Hp", "5", 0, 1.5f, 2, 7.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SEChart row = Row("x", c.target, SEEffectType::StatChange, "Inc", c.key, c.base, c.incValue, c.rate);
    SEData data(row, c.lv);
    // A marker no case produces. At level 0 SetValue returns 0 but must leave the stored Value
    // alone, and the marker tells that apart from a stored 0.
    data.Value = -1;
    EXPECT_DOUBLE_EQ(data.SetValue(), c.expected);
    EXPECT_DOUBLE_EQ(data.Value, c.lv == 0 ? -1 : c.expected) << "level 0 keeps the value";
    // For the level 0 case this starts at level -1, whose next level is 0 and so still gives 0.
    SEData next(row, c.lv - 1);
    EXPECT_DOUBLE_EQ(next.NextSetValue(), c.expected) << "the next value is the value one level up";
  }
}

// Starts the main scene with a known roster of five deployed heroes and gives short access to the
// manager and to the hero in a slot. The grades add up to 8, so the average over five slots is
// 1.6, a number the condition cases rely on.
class SEManagerTest : public BattleTest {
 protected:
  // Slots 1..5: 10001 Red g2, 10002 Green g1, 10003 Blue g2, 10004 None g1, 10005 Red g2.
  void StartWithRoster(std::function<void(PlayerData&)> more = {}) {
    PlantPlayer([&](PlayerData& p) {
      for (const char* id : {"10001", "10003", "10005"}) p.FindHero(id)->Grade = 2;
      for (const char* id : {"10002", "10004"}) p.FindHero(id)->Grade = 1;
      // Runs after the grades are set, so a test can override the roster, for example by taking a
      // hero out of its slot. The check is needed because calling an empty std::function throws.
      if (more) more(p);
    });
    StartMain();
    HoldStageLoop();
  }
  SEManager& Se() { return *SEManager::Ins(); }
  // Returns null when no deployed hero has that number. The callers below dereference the result
  // directly, so they need the slot to be filled.
  HeroBase* HeroInSlot(int no) {
    for (const auto& h : HeroBase::Heroes)
      if (h && h->Data->SlotNo == no) return h.Get();
    return nullptr;
  }
};

// Hero 10004 is marked as not owned but keeps slot 4. It therefore still counts as deployed, and
// the roster counts include it as well, which is how "grade 1 or more" reaches 5.
TEST_F(SEManagerTest, ConditionsCountTheDeployedHeroesAndTheRoster) {
  StartWithRoster([](PlayerData& p) { p.FindHero("10004")->IsOwn = false; });
  struct Case {
    const char* name;
    SEConType type;
    const char* p1;
    std::vector<std::string> p2;
    const char* p3;
    const char* p4;
    const char* p5;
    bool holds;
  };
  // The first parameter picks what is counted and the second lists colours, grades or slots. High
  // means at least and Low at most, both including the limit; another word, even an empty one,
  // means equal. The number usually sits in the fourth parameter, but GradeAvr compares with its
  // second, and Slot uses the third to choose Attr or Grade and shifts the rest by one. For
  // deployed heroes an unknown colour word is read as None: "red" finds the one None hero, not the
  // two Red ones.
  const Case cases[] = {
      {"no condition", SEConType::None, "", {}, "", "", "", true},
      {"two Red deployed, High 2", SEConType::DeployHero, "Attr", {"Red"}, "High", "2", "", true},
      {"two Red deployed, Low 1", SEConType::DeployHero, "Attr", {"Red"}, "Low", "1", "", false},
      {"two Red deployed, equal 2", SEConType::DeployHero, "Attr", {"Red"}, "", "2", "", true},
      {"two Red deployed, equal 3", SEConType::DeployHero, "Attr", {"Red"}, "Same", "3", "", false},
      {"lower-case colour counts the None heroes", SEConType::DeployHero, "Attr", {"red"}, "", "1", "", true},
      {"an empty colour counts the None heroes", SEConType::DeployHero, "Attr", {""}, "High", "2", "", false},
      {"three of grade 2 or more", SEConType::DeployHero, "Grade", {"2"}, "High", "3", "", true},
      {"three of grade 2 or more, Low 2", SEConType::DeployHero, "Grade", {"2"}, "Low", "2", "", false},
      {"all three colours deployed", SEConType::DeployHero, "AttrAll", {}, "", "", "", true},
      {"average over five slots 1.6, High 2", SEConType::DeployHero, "GradeAvr", {"2"}, "High", "", "", false},
      {"average 1.6, Low 2", SEConType::DeployHero, "GradeAvr", {"2"}, "Low", "", "", true},
      {"average 1.6, High 1", SEConType::DeployHero, "GradeAvr", {"1"}, "High", "", "", true},
      {"average without a word never holds", SEConType::DeployHero, "GradeAvr", {"1"}, "", "", "", false},
      {"slots 1 and 3 both Red: 3 is Blue", SEConType::DeployHero, "Slot", {"1", "3"}, "Attr", "Red", "", false},
      {"slots 1 and 5 both Red", SEConType::DeployHero, "Slot", {"1", "5"}, "Attr", "Red", "", true},
      {"slot 4 holds a None hero", SEConType::DeployHero, "Slot", {"4"}, "Attr", "Purple", "", true},
      {"slots 1 and 3 of grade 2 or more", SEConType::DeployHero, "Slot", {"1", "3"}, "Grade", "High", "2", true},
      {"slot 2 of grade 1 or less", SEConType::DeployHero, "Slot", {"2"}, "Grade", "Low", "1", true},
      {"slot 2 of grade exactly 2", SEConType::DeployHero, "Slot", {"2"}, "Grade", "", "2", false},
      {"slot with another word counts nothing", SEConType::DeployHero, "Slot", {"1"}, "Size", "", "", false},
      {"unknown deploy keyword", SEConType::DeployHero, "Level", {"1"}, "High", "0", "", false},
      {"roster of grade 1 or more counts the unowned hero", SEConType::OwnHero, "Grade", {"1"}, "", "5", "", true},
      {"roster of grade 2 or more", SEConType::OwnHero, "Grade", {"2"}, "Low", "2", "", false},
      {"roster Red rows at the record's grade", SEConType::OwnHero, "Attr", {"Red"}, "", "2", "", true},
      {"roster colour that names none counts 0", SEConType::OwnHero, "Attr", {"Purple"}, "", "0", "", true},
      {"unknown roster keyword", SEConType::OwnHero, "AttrAll", {}, "", "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh row per case, so no parameter leaks from the previous one. Just the condition fields
    // are filled, as the effect itself is not applied here.
    SEChart row;
    row.ConType = c.type;
    row.CParam1 = c.p1;
    row.CParam2 = c.p2;
    row.CParam3 = c.p3;
    row.CParam4 = c.p4;
    row.CParam5 = c.p5;
    EXPECT_EQ(Se().CheckSECon(row), c.holds);
  }
}

// Leaves the two Red heroes of grade 2 in slots 1 and 5, which makes a colour go missing and
// separates the two possible divisors of the average: 4 / 5 = 0.8 against 4 / 2 = 2.
TEST_F(SEManagerTest, AttrAllFailsWithAColourMissingAndTheAverageAlwaysDividesByFive) {
  StartWithRoster([](PlayerData& p) {
    p.FindHero("10003")->SlotNo = -1;  // the only Blue
    p.FindHero("10002")->SlotNo = -1;
    p.FindHero("10004")->SlotNo = -1;
  });
  // Confirms that slot -1 really kept the three heroes off the field; with more heroes present the
  // two averages below would prove nothing.
  ASSERT_EQ(HeroBase::Heroes.size(), 2u);
  SEChart all;
  all.ConType = SEConType::DeployHero;
  all.CParam1 = "AttrAll";
  EXPECT_FALSE(Se().CheckSECon(all));
  SEChart avr = all;
  avr.CParam1 = "GradeAvr";
  avr.CParam2 = {"1"};
  avr.CParam3 = "Low";
  EXPECT_TRUE(Se().CheckSECon(avr)) << "two heroes of grade 2 average 0.8 over five slots, not 2";
  // The opposite word on the same numbers: 0.8 is not at least 1. A divisor of two would flip this
  // result and the one before it.
  avr.CParam3 = "High";
  EXPECT_FALSE(Se().CheckSECon(avr));
}

// Applies one row at a time to freshly reset stats and compares the complete change of the player
// sheet and of all five hero sheets with the expected one. An effect that lands in the wrong field
// fails twice, by the missing entry and by the extra one.
TEST_F(SEManagerTest, EachStatKeyChangesTheFieldItNamesAndNothingElse) {
  StartWithRoster();
  struct Case {
    const char* name;
    SEChart row;
    std::vector<std::string> t2;
    const char* t1;
    const char* t3;
    double value;
    // An empty expectation is a real one: nothing may change. The defaults let a case name just
    // the sheet it touches.
    Sheet player = {};                         // changes of the player sheet
    std::map<int, Sheet> heroes = {};          // changes per slot number
    // With -1 the moat is not looked at, 0 demands that it is hidden.
    int moat = -1;                             // 1: the moat is shown afterwards
  };
  using T = SETargetType;
  using E = SEEffectType;
  // In each entry the list for TParam2 comes before TParam1 and TParam3. The row's base is "0"
  // throughout, because the amount applied is the separate value. For hero Atk the row's id
  // decides the field: ce_x and w_equipment change the rate, relic_a the flat amount. Whole-number
  // stats drop the fraction towards zero, so 2.9 adds 2 and -2.9 adds -2. A decrease on heroes,
  // enemies and minions is added to a separate Dec field, while on the player it is subtracted
  // from the one field.
  std::vector<Case> cases = {
      {"hero Atk, id with ce: rate", Row("ce_x", T::Hero, E::StatChange, "Inc", "Atk", "0"), {}, "All", "", 10, {},
       {{1, {{"AtkIncRate", 10}}}, {2, {{"AtkIncRate", 10}}}, {3, {{"AtkIncRate", 10}}}, {4, {{"AtkIncRate", 10}}},
        {5, {{"AtkIncRate", 10}}}}},
      {"hero Atk, equipment id: rate", Row("w_equipment", T::Hero, E::StatChange, "Dec", "Atk", "0"), {"Red"}, "Attr",
       "", 4, {}, {{1, {{"AtkDecRate", 4}}}, {5, {{"AtkDecRate", 4}}}}},
      {"hero Atk, other id: flat", Row("relic_a", T::Hero, E::StatChange, "Inc", "Atk", "0"), {"Green"}, "Attr", "", 3,
       {}, {{2, {{"AtkInc", 3}}}}},
      {"hero Spd Dec adds to SpdDec", Row("r", T::Hero, E::StatChange, "Dec", "Spd", "0"), {"2"}, "Slot", "", 5, {},
       {{2, {{"SpdDec", 5}}}}},
      {"hero slot listed twice changes it twice", Row("r", T::Hero, E::StatChange, "Inc", "CritChance", "0"),
       {"2", "2"}, "Slot", "", 1.5, {}, {{2, {{"CritChanceInc", 3}}}}},
      {"hero CritChance2", Row("r", T::Hero, E::StatChange, "Dec", "CritChance2", "0"), {"High"}, "Grade", "2", 2, {},
       {{1, {{"CritChance2Dec", 2}}}, {3, {{"CritChance2Dec", 2}}}, {5, {{"CritChance2Dec", 2}}}}},
      {"hero CritDmg", Row("r", T::Hero, E::StatChange, "Inc", "CritDmg", "0"), {"Low"}, "Grade", "1", 7, {},
       {{2, {{"CritDmgInc", 7}}}, {4, {{"CritDmgInc", 7}}}}},
      {"hero CritDmg2, grade equal", Row("r", T::Hero, E::StatChange, "Inc", "CritDmg2", "0"), {""}, "Grade", "1", 7,
       {}, {{2, {{"CritDmg2Inc", 7}}}, {4, {{"CritDmg2Inc", 7}}}}},
      {"hero CoolTime 2.9 adds 2", Row("r", T::Hero, E::StatChange, "Inc", "CoolTime", "0"), {"1"}, "Slot", "", 2.9,
       {}, {{1, {{"CoolTimeInc", 2}}}}},
      {"hero CoolTime -2.9 adds -2", Row("r", T::Hero, E::StatChange, "Dec", "CoolTime", "0"), {"1"}, "Slot", "",
       -2.9, {}, {{1, {{"CoolTimeDec", -2}}}}},
      {"hero PenCount 1.5 adds 1", Row("r", T::Hero, E::StatChange, "Inc", "PenCount", "0"), {"3"}, "Slot", "", 1.5,
       {}, {{3, {{"PenCountInc", 1}}}}},
      {"hero Attr in lower case selects none", Row("r", T::Hero, E::StatChange, "Inc", "Spd", "0"), {"red"}, "Attr",
       "", 5, {}, {}},
      {"hero change other than StatChange", Row("r", T::Hero, E::Stage, "Inc", "Spd", "0"), {}, "All", "", 5, {}, {}},
      {"hero unknown key", Row("r", T::Hero, E::StatChange, "Inc", "Hp", "0"), {}, "All", "", 5, {}, {}},
      {"enemy All Gold: six entries", Row("r", T::Enemy, E::StatChange, "Inc", "Gold", "0"), {}, "All", "", 2,
       {{"NormalEnemyGoldInc.Red", 2}, {"NormalEnemyGoldInc.Blue", 2}, {"NormalEnemyGoldInc.Green", 2},
        {"BossEnemyGoldInc.Red", 2}, {"BossEnemyGoldInc.Blue", 2}, {"BossEnemyGoldInc.Green", 2}}},
      {"enemy All Attr Def Dec", Row("r", T::Enemy, E::StatChange, "Dec", "Def", "0"), {"Attr"}, "All", "Green", 3,
       {{"NormalEnemyDefDec.Green", 3}, {"BossEnemyDefDec.Green", 3}}},
      {"enemy All Attr without a colour", Row("r", T::Enemy, E::StatChange, "Dec", "Def", "0"), {"Attr"}, "All", "",
       3, {}},
      {"enemy Normal Gold changes nothing", Row("r", T::Enemy, E::StatChange, "Inc", "Gold", "0"), {}, "Normal", "", 2,
       {}},
      {"enemy Normal Spd", Row("r", T::Enemy, E::StatChange, "Dec", "Spd", "0"), {}, "Normal", "", 4,
       {{"NormalEnemySpdDec.Red", 4}, {"NormalEnemySpdDec.Blue", 4}, {"NormalEnemySpdDec.Green", 4}}},
      {"enemy Normal Attr Hp", Row("r", T::Enemy, E::StatChange, "Inc", "Hp", "0"), {"Attr"}, "Normal", "Red", 4,
       {{"NormalEnemyHpInc.Red", 4}}},
      {"enemy Boss Blue Hp", Row("r", T::Enemy, E::StatChange, "Inc", "Hp", "0"), {}, "Boss", "Blue", 6,
       {{"BossEnemyHpInc.Blue", 6}}},
      {"enemy Boss without colour", Row("r", T::Enemy, E::StatChange, "Inc", "Hp", "0"), {}, "Boss", "", 6, {}},
      {"enemy empty kind: all three bosses", Row("r", T::Enemy, E::StatChange, "Inc", "Hp", "0"), {}, "", "", 6,
       {{"BossEnemyHpInc.Red", 6}, {"BossEnemyHpInc.Blue", 6}, {"BossEnemyHpInc.Green", 6}}},
      {"enemy empty kind with Gold", Row("r", T::Enemy, E::StatChange, "Inc", "Gold", "0"), {}, "", "", 6, {}},
      {"enemy Stage change type", Row("r", T::Enemy, E::Stage, "Inc", "Hp", "0"), {}, "All", "", 6, {}},
      {"player SoulStoneRate", Row("r", T::Player, E::Stage, "Inc", "SoulStoneRate", "0"), {}, "", "", 5,
       {{"GetSoulStoneRate", 5}}},
      {"player LvUpGold Dec subtracts", Row("r", T::Player, E::Stage, "Dec", "LvUpGold", "0"), {}, "", "", 5,
       {{"LvUpGold", -5}}},
      {"player TouchSkillCool", Row("r", T::Player, E::Stage, "Inc", "TouchSkillCool", "0"), {}, "", "", 5,
       {{"TouchSkillCoolDecProb", 5}}},
      {"player AutoSkill", Row("r", T::Player, E::Stage, "Inc", "AutoSkill", "0"), {}, "", "", 5,
       {{"UseAutoSkillRate", 5}}},
      {"player Moat Dec never shows the moat", Row("r", T::Player, E::Stage, "Dec", "Moat", "0"), {}, "", "", 10,
       {{"MoatSlowRate", -10}}, {}, 0},
      {"player Moat Inc shows the moat", Row("r", T::Player, E::Stage, "Inc", "Moat", "0"), {}, "", "", 10,
       {{"MoatSlowRate", 10}}, {}, 1},
      {"player StartStage Inc", Row("r", T::Player, E::Ascension, "Inc", "StartStage", "0"), {}, "", "", 3.7,
       {{"StartStage", 3}}},
      {"player StartStage Dec floors at 1", Row("r", T::Player, E::Ascension, "Dec", "StartStage", "0"), {}, "", "", 5,
       {}},
      {"player Magicite", Row("r", T::Player, E::Ascension, "Inc", "Magicite", "0"), {}, "", "", 25,
       {{"AscensionReward", 25}}},
      {"player ascension Gold", Row("r", T::Player, E::Ascension, "Inc", "Gold", "0"), {}, "", "", 1e10,
       {{"AscensionGold", 1e10}}},
      {"player offline Time Dec past 120 goes negative", Row("r", T::Player, E::OfflineReward, "Dec", "Time", "0"),
       {}, "", "", 150.9, {{"OfflineRewardLimitMin", -150}}},
      {"player offline Amount", Row("r", T::Player, E::OfflineReward, "Inc", "Amount", "0"), {}, "", "", 12,
       {{"OfflineRewardAdd", 12}}},
      {"player quest Reward", Row("r", T::Player, E::Quest, "Inc", "Reward", "0"), {}, "", "", 12,
       {{"QuestReward", 12}}},
      {"player quest Time Dec", Row("r", T::Player, E::Quest, "Dec", "Time", "0"), {}, "", "", 12,
       {{"QuestTime", -12}}},
      {"player StatChange type changes nothing", Row("r", T::Player, E::StatChange, "Inc", "LvUpGold", "0"), {}, "",
       "", 5, {}},
      {"player other direction word", Row("r", T::Player, E::Stage, "Up", "LvUpGold", "0"), {}, "", "", 5, {}},
      {"minion Attr Green Spd Dec", Row("r", T::Minion, E::StatChange, "Dec", "Spd", "0"), {"Green"}, "Attr", "", 2,
       {{"MinionSpdDec.Green", 2}}},
      {"minion Attr without colour: all", Row("r", T::Minion, E::StatChange, "Inc", "Atk", "0"), {"Pink"}, "Attr", "",
       2, {{"MinionAtkInc.Red", 2}, {"MinionAtkInc.Blue", 2}, {"MinionAtkInc.Green", 2}}},
      {"minion any kind: all", Row("r", T::Minion, E::StatChange, "Inc", "Spd", "0"), {}, "", "", 2,
       {{"MinionSpdInc.Red", 2}, {"MinionSpdInc.Blue", 2}, {"MinionSpdInc.Green", 2}}},
      {"minion unknown key", Row("r", T::Minion, E::StatChange, "Inc", "Hp", "0"), {}, "", "", 2, {}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.row.TParam1 = c.t1;
    c.row.TParam2 = c.t2;
    c.row.TParam3 = c.t3;
    // Resets the sums, so that a case does not start from what the previous one added. This
    // matters most for StartStage, whose floor depends on the current number.
    Se().InitAllStat();
    // Hidden by hand, as a moat shown once is not hidden again by a later rebuild; otherwise a
    // case that expects no moat could meet the one of an earlier case.
    if (Stage().Moat) Stage().Moat->SetActive(false);
    // Taken after the reset and before ApplySE, so the difference holds this one effect.
    const Sheet playerBefore = PlayerSheet(Stage().PlayerStat);
    std::map<int, Sheet> heroesBefore;
    for (int no = 1; no <= 5; ++no) heroesBefore[no] = HeroSheet(HeroInSlot(no)->Stat);
    SEData data(c.row, 1);
    // Set directly in place of SetValue, so neither the level nor the base text plays a part and
    // fractions and negative amounts reach ApplySE as written.
    data.Value = c.value;
    Se().ApplySE(data);
    EXPECT_EQ(Changes(playerBefore, PlayerSheet(Stage().PlayerStat)), c.player);
    // Every slot is compared for every case, player and enemy rows included. A slot without an
    // entry in the expectation must show no change.
    for (int no = 1; no <= 5; ++no) {
      SCOPED_TRACE("slot " + std::to_string(no));
      const auto expected = c.heroes.count(no) ? c.heroes.at(no) : Sheet{};
      EXPECT_EQ(Changes(heroesBefore[no], HeroSheet(HeroInSlot(no)->Stat)), expected);
    }
    if (c.moat >= 0 && Stage().Moat) {
      EXPECT_EQ(Stage().Moat->activeSelf(), c.moat == 1);
    }
  }
}

// Effects are applied one after another, and the floor and the moat check act at each step, not on
// the final sum. Reordering the list can therefore change the result.
TEST_F(SEManagerTest, StartStageFloorAndMoatDependOnTheOrderOfTheList) {
  StartWithRoster();
  const SEChart dec = Row("d", SETargetType::Player, SEEffectType::Ascension, "Dec", "StartStage", "5");
  const SEChart inc = Row("i", SETargetType::Player, SEEffectType::Ascension, "Inc", "StartStage", "3");
  auto run = [&](std::vector<const SEChart*> rows) {
    std::vector<SEData> list;
    for (const SEChart* r : rows) {
      list.emplace_back(*r, 1);
      // The amount has to be in the entry before the list is applied; at level 1 it equals the
      // base, here 5 or 3.
      list.back().SetValue();
    }
    Se().InitAllStat();
    Se().ApplyAllSe(list);
    return Stage().PlayerStat.StartStage;
  };
  // Decrease first: 1 - 5 is held at 1, then + 3 gives 4. Increase first: 1 + 3 = 4, then 4 - 5 is
  // held at 1.
  EXPECT_EQ(run({&dec, &inc}), 4);
  EXPECT_EQ(run({&inc, &dec}), 1);

  const SEChart moatDec = Row("md", SETargetType::Player, SEEffectType::Stage, "Dec", "Moat", "4");
  const SEChart moatInc = Row("mi", SETargetType::Player, SEEffectType::Stage, "Inc", "Moat", "3");
  ASSERT_TRUE(Stage().Moat);
  // Starts hidden, so a visible moat at the end could come from nothing but this list. The rate
  // goes to -4 and then to -1.
  Stage().Moat->SetActive(false);
  Se().InitAllStat();
  std::vector<SEData> list{SEData(moatDec, 1), SEData(moatInc, 1)};
  for (auto& d : list) d.SetValue();
  Se().ApplyAllSe(list);
  EXPECT_FALSE(Stage().Moat->activeSelf()) << "a decrease first keeps the rate at or below 0";
}

// Rows the rebuild collects from the records, injected into the fixture tables.
class SERebuildTest : public SEManagerTest {
 protected:
  // The rows go into the tables before each test starts its scene. Castle 20001 takes its effect
  // from RelicChart just like relic 10011, so both are linked there. All effects but the equip one
  // are named so that their id in the collected list shows which record they came from.
  void SetUp() override {
    auto& se = Tables().SEChart;
    se.Set("ce_g2", Row("ce_g2", SETargetType::Player, SEEffectType::Quest, "Inc", "Reward", "1", 1));
    se.Set("relic_moat", Row("relic_moat", SETargetType::Player, SEEffectType::Stage, "Inc", "Moat", "5"));
    se.Set("relic_auto", Row("relic_auto", SETargetType::Player, SEEffectType::Stage, "Inc", "AutoLvUp", "0"));
    se.Set("eq_equip", Row("eq_equip", SETargetType::Player, SEEffectType::Ascension, "Dec", "StartStage", "10"));
    se.Set("eq_coll", Row("eq_coll", SETargetType::Player, SEEffectType::Ascension, "Inc", "StartStage", "2", 1));
    // The hero has one chart row per grade, and the effect is attached to the grade 2 row alone. A
    // test that wants it must raise the hero to grade 2, which is then also the level of the
    // effect.
    for (auto& row : *Tables().HeroChart.Find("10004"))
      if (row.Grade == 2) row.CollectionEffect = "ce_g2";
    Tables().RelicChart.Find("10011")->Effect = "relic_auto";
    Tables().RelicChart.Find("20001")->Effect = "relic_moat";
    Tables().EquipmentChart.Find("w_1_5")->EquipEffect = "eq_equip";
    Tables().EquipmentChart.Find("w_1_5")->CollectionEffect = "eq_coll";
    // Cleared because the equipment test opens every item; an effect left here would add an entry
    // to the collected list.
    Tables().EquipmentChart.Find("a_1_5")->CollectionEffect = "";
  }
  // Reduces the manager's list to id and level pairs in list order. The order is part of what is
  // compared, since it decides the result where a floor is involved.
  std::vector<std::pair<std::string, int>> Collected() {
    std::vector<std::pair<std::string, int>> out;
    for (const SEData& d : Se().SeList) out.emplace_back(d.Chart->Id, d.Lv);
    return out;
  }
};

// Gives the records different levels, so that each collected pair shows where its level comes
// from: the hero's grade, the relic's or castle's Lv and the item's EnchantLv. The rebuild runs
// once with the item merely open and once with it equipped.
TEST_F(SERebuildTest, CollectsHeroesRelicsCastlesThenEquipmentWithTheEquipEffectFirst) {
  PlantPlayer([](PlayerData& p) {
    HeroData* h = p.FindHero("10004");
    h->Grade = 2;
    h->SlotNo = -1;  // owned but not deployed: still grants its collection effect
    for (auto& r : p.Relics)
      if (r->Id == "10011") r->isOwn = true, r->Lv = 3;
    for (auto& c : p.Castles)
      if (c->Id == "20001") c->isOwn = true, c->Lv = 2;
  });
  {
    // Equipment is kept in a save of its own, apart from the player record, so it is loaded,
    // changed and saved before StartMain brings up the scene.
    EquipmentSaveData eq;
    eq.Load();
    for (auto& item : eq.Datas) {
      item->isOpen = true;
      item->EnchantLv = item->Id == "w_1_5" ? 3 : 1;
    }
    eq.Save();
  }
  StartMain();
  HoldStageLoop();
  Se().Apply();
  // The item is open but not equipped, so it contributes its collection effect and not its equip
  // effect.
  const std::vector<std::pair<std::string, int>> unequipped{
      {"ce_g2", 2}, {"relic_auto", 3}, {"relic_moat", 2}, {"eq_coll", 3}};
  EXPECT_EQ(Collected(), unequipped);
  EXPECT_FLOAT_EQ(Stage().PlayerStat.QuestReward, 2) << "collection effect at the hero's grade 2: 1 + 1";
  // The collection effect at enchant level 3 is 2 + 1 * 2 = 4, on top of the starting stage 1.
  EXPECT_EQ(Stage().PlayerStat.StartStage, 1 + 4);
  TopBar* bar = engine::FindObjectOfType<TopBar>();
  ASSERT_NE(bar, nullptr);
  // This row's amount is 0 at every level, so the switch depends on the row being applied, not on
  // how much it gives.
  EXPECT_TRUE(bar->IsOnAutoLvUp) << "the relic that grants automatic level-up";
  ASSERT_TRUE(Stage().Moat);
  EXPECT_TRUE(Stage().Moat->activeSelf());

  for (auto& item : Stage().EquipmentData.Datas)
    if (item->Id == "w_1_5") Stage().EquipmentData.Equip(item.get());
  Se().Apply();
  const std::vector<std::pair<std::string, int>> equipped{
      {"ce_g2", 2}, {"relic_auto", 3}, {"relic_moat", 2}, {"eq_equip", 3}, {"eq_coll", 3}};
  EXPECT_EQ(Collected(), equipped);
  // The equip effect takes 10 from 1 and stops at 1, then 4 is added. In the other order 5 - 10
  // would end at 1, so this number also guards the order of the two effects.
  EXPECT_EQ(Stage().PlayerStat.StartStage, 5) << "the floor of 1 after the equip effect, then + 4";
}

// A rebuild has to start from base values. If it built on the previous result, the second Apply
// would double the added amounts and compound the hero's attack.
TEST_F(SERebuildTest, TwoRebuildsGiveTheSameSheetsAndAMoatStaysShown) {
  PlantPlayer([](PlayerData& p) {
    for (auto& c : p.Castles)
      if (c->Id == "20001") c->isOwn = true, c->Lv = 1;
    p.FindHero("10001")->Grade = 2;
  });
  StartMain();
  HoldStageLoop();
  SEChart atkRow = Row("ce_hero_atk", SETargetType::Hero, SEEffectType::StatChange, "Inc", "Atk", "10", 0, 2);
  atkRow.TParam1 = "All";
  // Added after the scene has started: Apply reads the tables when it runs, so the new row and the
  // links to it take effect at the next rebuild.
  Tables().SEChart.Set("ce_hero_atk", atkRow);
  // Attached to the rows of all grades, so the hero's grade sets just the level of the effect and
  // not whether it is found.
  for (auto& row : *Tables().HeroChart.Find("10001")) row.CollectionEffect = "ce_hero_atk";
  Se().Apply();
  const Sheet player = PlayerSheet(Stage().PlayerStat);
  const Sheet hero = HeroSheet(HeroInSlot(1)->Stat);
  // Compared on its own because the hero sheet holds the modifiers but not the attack they lead
  // to.
  const double atk = HeroInSlot(1)->Stat.Atk;
  EXPECT_FLOAT_EQ(HeroInSlot(1)->Stat.AtkIncRate, 100 + 30) << "10 at rate 2 and grade 2 is 30";
  Se().Apply();
  EXPECT_EQ(PlayerSheet(Stage().PlayerStat), player);
  EXPECT_EQ(HeroSheet(HeroInSlot(1)->Stat), hero);
  EXPECT_DOUBLE_EQ(HeroInSlot(1)->Stat.Atk, atk);

  // Changes the live record, not the planted one, so the next rebuild finds no castle and the rate
  // falls back to 0.
  for (auto& c : Stage().PlayerData.Castles) c->isOwn = false;
  Se().Apply();
  EXPECT_EQ(Stage().PlayerStat.MoatSlowRate, 0);
  EXPECT_TRUE(Stage().Moat->activeSelf()) << "once shown the moat stays for the scene";
}

// With no hero on the field, the player and enemy effects must still be applied, and a condition
// on deployed heroes must be evaluated as a count of 0 and not skipped.
TEST_F(SERebuildTest, WithoutDeployedHeroesOnlyTheOtherTargetsApply) {
  // Takes the place of the row SetUp stored under this id, so hero 10004 now grants a conditional
  // enemy effect. The empty comparison word means equal, which makes the condition "exactly 0 Red
  // heroes".
  Tables().SEChart.Set("ce_g2", [] {
    SEChart r = Row("ce_g2", SETargetType::Enemy, SEEffectType::StatChange, "Inc", "Hp", "5");
    r.ConType = SEConType::DeployHero;
    r.CParam1 = "Attr";
    r.CParam2 = {"Red"};
    r.CParam3 = "";
    r.CParam4 = "0";
    return r;
  }());
  PlantPlayer([](PlayerData& p) {
    // Everyone leaves the field, yet 10004 stays in the roster at grade 2 and so still supplies
    // its collection effect.
    for (auto& h : p.Heroes) h->SlotNo = -1;
    p.FindHero("10004")->Grade = 2;
    for (auto& c : p.Castles)
      if (c->Id == "20001") c->isOwn = true, c->Lv = 1;
  });
  StartMain();
  HoldStageLoop();
  ASSERT_TRUE(HeroBase::Heroes.empty());
  Se().Apply();
  EXPECT_FLOAT_EQ(Stage().PlayerStat.MoatSlowRate, 5);
  // The effect is at level 2, but with step 0 and rate 0 the amount stays at the base of 5.
  EXPECT_FLOAT_EQ(Stage().PlayerStat.BossEnemyHpInc.Get(Attr::Red), 5) << "no Red hero deployed: count 0 == 0";
  EXPECT_FLOAT_EQ(Stage().PlayerStat.NormalEnemyHpInc.Get(Attr::Red), 0) << "an empty kind is bosses only";
}
