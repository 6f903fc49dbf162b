/*
 * Checks the tables that CsvData fills from CSV resources: row counts, cells converted to numbers,
 * enums and lists, grouping of rows under a key, and lookups of keys that are absent. The fixture
 * copies its tables before each test body runs, and the first CsvData::Ins() in the body parses
 * them. A test that wants a different resource therefore has to change it before that call.
 * Captured log output is counted through Warnings() and Errors(), so a bad or missing table shows
 * up there as well as in the data.
 */
#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "data/tables/CsvData.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace {
class CsvDataTest : public DataTest {
 protected:
  CsvDataTest() { assets_.CopyFixtureTables(); }
};

TEST_F(CsvDataTest, LoadsTheTwentyTablesWithoutAWarning) {
  CsvData* data = CsvData::Ins();
  // An assertion rather than an expectation, because the lines below dereference the pointer.
  ASSERT_NE(data, nullptr);
  // On failure the captured log is printed, which tells which table or cell raised the warning.
  EXPECT_EQ(Warnings(), 0) << CapturedText();
  EXPECT_EQ(data->StringChart.size(), 6u);
  EXPECT_EQ(data->HeroChart.size(), 2u);
  EXPECT_EQ(data->FxChart.size(), 2u);
  EXPECT_EQ(data->ProjectileChart.size(), 2u);
  EXPECT_EQ(data->SkillChart.size(), 1u);
  EXPECT_EQ(data->ResultGroupChart.size(), 2u);
  EXPECT_EQ(data->HitresultChart.size(), 3u);
  EXPECT_EQ(data->StageChart.size(), 12u);
  EXPECT_EQ(data->EnemyChart.size(), 3u);
  EXPECT_EQ(data->SEChart.size(), 3u);
  EXPECT_EQ(data->RelicChart.size(), 2u);
  EXPECT_EQ(data->QuestChart.size(), 3u);
  EXPECT_EQ(data->EnemySkillChart.size(), 2u);
  EXPECT_EQ(data->MinionChart.size(), 1u);
  EXPECT_EQ(data->SuppliesChart.size(), 2u);
  EXPECT_EQ(data->SlotPowerUpChart.size(), 2u);
  EXPECT_EQ(data->AttendanceChart.size(), 15u);
  EXPECT_EQ(data->EquipmentChart.size(), 2u);
  EXPECT_EQ(data->EquipmentLvChart.size(), 8u);
  EXPECT_EQ(data->DungeonChart.size(), 2u);
}

TEST_F(CsvDataTest, CombatTablesKeepEveryRowPerKeyWithTheirValues) {
  const CsvData& data = *CsvData::Ins();
  const auto& heroes = data.HeroChart.Get("10001");
  // Guards the indexing below: with fewer than two rows, heroes[1] would read past the end.
  ASSERT_EQ(heroes.size(), 2u);
  EXPECT_EQ(heroes[1].Grade, 2);
  EXPECT_EQ(heroes[1].Attr, Attr::Red);
  EXPECT_EQ(heroes[1].CostType, CostType::SoulStone);
  EXPECT_EQ(heroes[1].CEDesc, "ce_desc_10001");
  // The comparison is exact, so the literal needs its f suffix: 1.2 as a double is a different
  // value from 1.2f.
  EXPECT_EQ(heroes[0].Spd, 1.2f);

  const auto& skill = data.SkillChart.Get("skill_10001")[0];
  EXPECT_EQ(skill.Type, SkillType::ActiveEnemyTarget);
  EXPECT_EQ(skill.CoolDealy, 2.0f);
  EXPECT_EQ(skill.FireFrame, (std::vector<float>{10, 20, 30}));
  // List cells keep order and duplicates: rg_a stands twice, giving three entries beside the three
  // fire frames 10, 20 and 30.
  EXPECT_EQ(skill.ResultGroup, (std::vector<std::string>{"rg_a", "rg_a", "rg_b"}));

  const auto& group = data.ResultGroupChart.Get("rg_a");
  ASSERT_EQ(group.size(), 2u);
  EXPECT_EQ(group[0].RnageSize, (std::vector<float>{1.5f}));
  EXPECT_EQ(group[0].TargetDetail, TargetDetail::Closest);
  EXPECT_TRUE(group[0].AddDelayTarget);
  EXPECT_EQ(group[1].TargetDetail, TargetDetail::SideAndMe);
  EXPECT_EQ(group[1].Projectile, "");

  const auto& summon = data.HitresultChart.Get("hr_summon")[0];
  EXPECT_EQ(summon.SummonPosType, SummonPosType::Fix);
  EXPECT_EQ(summon.SummonPosX, (std::vector<float>{1, -1}));
  EXPECT_EQ(data.HitresultChart.Get("hr_buff")[0].StatType, StatType::CritChance);

  const auto& arrows = data.ProjectileChart.Get("arrow_pair");
  ASSERT_EQ(arrows.size(), 2u);
  EXPECT_EQ(arrows[0].PosX, -0.5f);
  EXPECT_EQ(arrows[1].BPos1, (std::vector<float>{-1, 2}));
  EXPECT_EQ(arrows[0].MoveType, MoveType::Curve);
  EXPECT_EQ(data.MinionChart.Get("minion_a").AtkP, 50.0f);
  EXPECT_TRUE(data.FxChart.Get("TouchMuzzle").Binding);
}

TEST_F(CsvDataTest, StatusEffectsComeFromTheStatusEffectResource) {
  // Unlike the grouped tables, this one holds a single row per key, so Get gives the row itself
  // and needs no index.
  const auto& se = CsvData::Ins()->SEChart.Get("relic_slots");
  EXPECT_EQ(se.ConType, SEConType::DeployHero);
  EXPECT_EQ(se.CParam2, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(se.TargetType, SETargetType::Player);
  EXPECT_EQ(se.EffectType, SEEffectType::Stage);
  EXPECT_EQ(se.LvUpIncValue, 2);
  EXPECT_EQ(CsvData::Ins()->SEChart.name(), "SEChart");
}

TEST_F(CsvDataTest, StagesAreKeyedByTheirNumberAsWritten) {
  const auto& stages = CsvData::Ins()->StageChart;
  ASSERT_NE(stages.Find("12"), nullptr);
  EXPECT_EQ(stages.Find("12")->Boss, "enemy_boss");
  // Keys are compared as text, not as numbers, so a leading zero makes a different key. Find
  // answers a miss with a null pointer.
  EXPECT_EQ(stages.Find("012"), nullptr);
  EXPECT_EQ(stages.Get("1").Count, (std::vector<int32_t>{3, 5}));
  // Walking a table visits its rows in file order.
  int expected = 1;
  // Stage numbers must come out as 1, 2, 3 and so on. Sorting the text keys would put "10"
  // straight after "1", and the second pass would then compare 10 with 2.
  for (const auto& [key, row] : stages) EXPECT_EQ(row.No, expected++);
}

TEST_F(CsvDataTest, ProgressionTablesConvertTheirColumns) {
  const CsvData& data = *CsvData::Ins();
  // A repeated attribute is kept as two entries; treating the list as a set would lose the second
  // Red.
  EXPECT_EQ(data.QuestChart.Get("q_1").NeedAttr, (std::vector<Attr>{Attr::Red, Attr::Red}));
  // A quest without a required attribute holds one None entry, not an empty list, so code that
  // walks NeedAttr still gets one element.
  EXPECT_EQ(data.QuestChart.Get("q_2").NeedAttr, (std::vector<Attr>{Attr::None}));
  EXPECT_EQ(data.RelicChart.Get("20001").Type, RelicType::Castle);
  EXPECT_EQ(data.RelicChart.Get("10011").LvUpCostIncRate, 2.0f);
  // This table is keyed by an integer, where the others here take text.
  const auto& powerUps = data.SlotPowerUpChart.Get(25);
  ASSERT_EQ(powerUps.size(), 2u);
  EXPECT_EQ(powerUps[1].Type, AtkUpgradeType::Size);
  EXPECT_EQ(powerUps[1].CostType, CostType::None);
  EXPECT_EQ(data.EquipmentLvChart.Get("3").NeedCount, 30);
  EXPECT_EQ(data.EquipmentChart.Get("a_1_5").Type, EquipmentType::Acc);
  EXPECT_EQ(data.EnemyChart.Get("enemy_a").Shape, Shape::PentagonO);
  EXPECT_EQ(data.EnemyChart.Get("enemy_b").Skill, (std::vector<std::string>{"es_heal", "es_summon"}));
  EXPECT_EQ(data.EnemySkillChart.Get("es_summon").HitType, EnemySkillHitType::Summon);
  EXPECT_EQ(data.EnemySkillChart.Get("es_heal").UseConType, EnemySkillUseConType::CoolTime);
  EXPECT_TRUE(data.SuppliesChart.Get("s_gold").ShowAd);
  EXPECT_EQ(data.DungeonChart.Get("2").Hp, 250000);
  EXPECT_EQ(data.AttendanceChart.Get("15").RewardType, RewardType::SoulStone);
}

TEST_F(CsvDataTest, LoadsOnceAndKeepsItsTablesAcrossSceneChanges) {
  engine::SceneManager::RegisterScene("Main", [] { engine::GameObject::Create("Main object"); });
  engine::SceneManager::RegisterScene("Other", [] { engine::GameObject::Create("Other object"); });
  engine::SceneManager::LoadScene("Main");
  CsvData* first = CsvData::Ins();
  // The row's address is kept, not a copy. Comparing it after the scene change shows that the
  // table was not rebuilt, even if a rebuild had produced equal values.
  const auto* row = first->HeroChart.Find("10001");
  ASSERT_NE(row, nullptr);

  // Later reads parse nothing: a changed resource is not read again.
  assets_.WriteTable("HeroChart", "id,grade\nchanged,1\n");
  engine::SceneManager::LoadScene("Other");
  engine_->Step();
  engine_->Step();
  CsvData* again = CsvData::Ins();
  // The same instance alone would not prove the point, since it could have reloaded in place; the
  // row address and the absent "changed" key rule that out.
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->HeroChart.Find("10001"), row);
  EXPECT_EQ(again->HeroChart.Find("changed"), nullptr);
}

TEST_F(CsvDataTest, MissingTableStaysEmptyWhileTheLaterOnesLoad) {
  // Has to precede the first Ins() of the test, as a removal after parsing would go unnoticed.
  assets_.RemoveTable("FxChart");
  const CsvData& data = *CsvData::Ins();
  EXPECT_TRUE(data.FxChart.empty());
  // Exactly one warning: the missing table is reported once and causes no further complaints from
  // the tables that do load.
  EXPECT_EQ(Warnings(), 1);
  EXPECT_TRUE(Logged("CSV 파싱 에러: FxChart 테이블의 데이터가 존재하지 않음")) << CapturedText();
  EXPECT_EQ(data.ProjectileChart.size(), 2u);
  EXPECT_EQ(data.DungeonChart.size(), 2u);
}

TEST_F(CsvDataTest, CheckedLookupLogsAMissingKeyWithoutInserting) {
  const CsvData& data = *CsvData::Ins();
  // A missing key in a single-row table yields a row with an empty Id, and in a grouped table an
  // empty list. Callers can read the result without a null check, but must test for emptiness to
  // notice the miss.
  EXPECT_EQ(data.EnemyChart.Get("nobody").Id, "");
  EXPECT_TRUE(data.HeroChart.Get("nobody").empty());
  EXPECT_TRUE(data.SlotPowerUpChart.Get(7).empty());
  // Still three rows: a lookup that inserted on a miss, as std::map's operator[] does, would make
  // it four.
  EXPECT_EQ(data.EnemyChart.size(), 3u);
  // One error for each of the three failed lookups above.
  EXPECT_EQ(Errors(), 3);
  EXPECT_TRUE(Logged("EnemyChart 테이블에 키 nobody가 없습니다.")) << CapturedText();
  EXPECT_TRUE(Logged("SlotPowerUpChart 테이블에 키 7가 없습니다.")) << CapturedText();
}
}  // namespace
