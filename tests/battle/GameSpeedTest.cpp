#include "support/BattleTestKit.h"
#include "combat/status/SEManager.h"
#include "screens/dialog/BackkeyManager.h"
#include "screens/dialog/DialogConfirmAndCancel.h"
#include "screens/dialog/DialogManager.h"

// A status-effect rebuild while a dialog stops time leaves time stopped; the speed it computed
// is applied when that dialog closes.
TEST_F(BattleTest, AStatRebuildUnderATimeStoppingDialogKeepsTimeStopped) {
  PlantPlayer();
  StartMain();
  const float speed = Stage().PlayerStat.GameSpd;
  ASSERT_FLOAT_EQ(engine::Time::timeScale, speed);
  DialogManager::Ins()->OpenConfirmAndCancel("QuitGame", "QuitGameDesc", [] {});
  eng.Step();
  ASSERT_TRUE(BackkeyManager::Ins()->IsTimeStopped());
  ASSERT_FLOAT_EQ(engine::Time::timeScale, 0);

  SEManager::Ins()->Apply();
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0);
  eng.Step();
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0);

  BackkeyManager::Ins()->UseBackkey(true);
  eng.Step();
  EXPECT_EQ(engine::FindObjectOfType<DialogConfirmAndCancel>(), nullptr);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, speed);
}
