// Table cells that would reach the physics engine, the renderer or a timer with a value no
// battlefield can hold are bad cells: a warning, and the member keeps its default.
#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "data/tables/CsvData.h"

namespace {

class TableLimitsTest : public DataTest {
 protected:
  TableLimitsTest() { assets_.CopyFixtureTables(); }
};

TEST_F(TableLimitsTest, CellsFarOutsideWhatTheGameCanUseKeepTheirDefaults) {
  assets_.WriteTable("EnemyChart",
                     "id,str_name,str_desc,model,shape,attr,size,weight,hp,spd,def,gold,skill\n"
                     "huge,,,Slime,circle,green,1e19,1e30,10,-3,0,12,\n"
                     "edge,,,Slime,circle,green,50,1000000,10,1000,0,12,\n"
                     "fine,,,Slime,circle,green,0.5,1,1e19,1.5,0,12,\n");
  assets_.WriteTable("ProjectileChart",
                     "id,only_hit_target,move_type,pen_count,bounce,pos_x,angle,speed,b_pos1,b_pos1_r,b_pos2,"
                     "b_pos2_r,lifetime,model,begin_sfx,begin_fx,hit_destroy_fx,destroy_fx,hit_destroy_result,"
                     "destroy_result,pooling_count\n"
                     "wild,false,direct,0,0,-900,7200,1e12,0|1e9,0|0,0|0,0|0,1e9,Arrow,,,,,,,1\n");
  assets_.WriteTable("SkillChart",
                     "id,name,desc,type,grade,cool_time,cool_dealy,anim,cast_fx,cast_sfx,begin_fx,total_frame,"
                     "fire_frame,result_group\n"
                     "skill_x,n,d,active_enemy_target,1,-1,1e10,Attack,,,,1e9,10|-20,\n");
  CsvData* data = CsvData::Ins();
  ASSERT_NE(data, nullptr);

  const EnemyChart& huge = data->EnemyChart.Get("huge");
  EXPECT_EQ(huge.Size, 0.0f);
  EXPECT_EQ(huge.Weight, 0.0f);
  EXPECT_EQ(huge.Spd, 0.0f);
  EXPECT_EQ(huge.Hp, 10);  // hit points reach no engine: any finite amount is a design
  EXPECT_TRUE(Logged("EnemyChart id huge: Size '1e19' is outside 0 to 50; the default is kept")) << CapturedText();
  const EnemyChart& edge = data->EnemyChart.Get("edge");
  EXPECT_EQ(edge.Size, 50.0f);
  EXPECT_EQ(edge.Weight, 1e6f);
  EXPECT_EQ(edge.Spd, 1000.0f);
  EXPECT_EQ(data->EnemyChart.Get("fine").Hp, 1e19);

  const auto& wild = data->ProjectileChart.Get("wild").at(0);
  EXPECT_EQ(wild.PosX, 0.0f);
  EXPECT_EQ(wild.Angle, 0.0f);
  EXPECT_EQ(wild.Speed, 0.0f);
  EXPECT_TRUE(wild.BPos1.empty());
  EXPECT_EQ(wild.BPos1R, (std::vector<float>{0, 0}));
  EXPECT_EQ(wild.Lifetime, 0.0f);

  const auto& skill = data->SkillChart.Get("skill_x").at(0);
  EXPECT_EQ(skill.CoolTime, 0.0f);
  EXPECT_EQ(skill.CoolDealy, 0.0f);
  EXPECT_EQ(skill.TotalFrame, 0.0f);
  EXPECT_TRUE(skill.FireFrame.empty());
  // Twelve bad cells above, each reported once.
  EXPECT_EQ(Warnings(), 12) << CapturedText();
}

}  // namespace
