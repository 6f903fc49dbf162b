#include "data/constants/ConstantData.h"
#include "data/records/RecordFixture.h"
#include "engine/core/GameObject.h"

// A hub that belongs to a scene object is never handed out once that object is destroyed: the
// records, the formulas and the screens then see no live hub instead of a dead one.
TEST_F(RecordTest, AHubLeavesWithItsOwnerObject) {
  auto* owner = engine::GameObject::Create("StageManager");
  TestHub scene;
  scene.stat.Init();
  scene.stat.LvUpGold = 40;
  StageHub::Install(&scene, owner);
  ASSERT_EQ(StageHub::Current(), &scene);
  EXPECT_FLOAT_EQ(ConstantData::LivePlayerStat().LvUpGold, 40) << "the formulas read the installed hub's sheet";

  EXPECT_FALSE(StageHub::Uninstall(&hub)) << "only the installed hub is removed";
  ASSERT_EQ(StageHub::Current(), &scene);

  engine::Destroy(owner);
  EXPECT_EQ(StageHub::Current(), nullptr);
  engine::Debug::ClearCapture();
  PlayerStat defaults;
  defaults.InitValues();
  EXPECT_FLOAT_EQ(ConstantData::LivePlayerStat().LvUpGold, defaults.LvUpGold) << "the defaults, not the dead sheet";
  EXPECT_EQ(engine::Debug::CountCaptured(engine::LogLevel::Error), 1) << "a missing sheet is reported";
  EXPECT_TRUE(StageHub::Uninstall(&scene)) << "its owner may still remove it while tearing down";
}
