/*
 * Checks the main bars and the dialogs both as drawn pixels and as touch targets. One test fills
 * the bars with values, opens two dialogs, renders a frame offscreen and counts the colours in
 * three bands of rows. The other presses at chosen points and asks the event system whether
 * blocking UI lies under the press. Both build the bars on the fixture's canvas and step the
 * engine, since drawing and input are handled in frames.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "screens/ScreenFixture.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/EventSystem.h"
#include "layouts/main/MainBars.h"
#include "screens/bars/TopBar.h"
#include "support/PixelColours.h"

namespace {

class MainBarsLayoutTest : public ScreenTest {};

TEST_F(MainBarsLayoutTest, BarsWithACautionAndAConfirmationDrawOffscreen) {
  auto* render = engine::RenderSystem::current();
  ASSERT_NE(render, nullptr);
  // The row bands checked at the end are in pixels of this 540 by 1080 target, so a change of size
  // means changing them too.
  ASSERT_TRUE(render->CreateOffscreen(540, 1080));
  BuildMainBars(canvas);
  hub.player.Gold = 1234567;
  hub.player.SoulStone = 4200;
  hub.player.Magicite = 35;
  hub.player.Stage = 31;
  eng.Step();
  auto* bar = engine::FindObjectOfType<TopBar>();
  bar->Setup();
  bar->SetStageText(31);
  bar->SetGameSpeed(1800);
  bar->SetGainGold(5400);
  bar->SetAutoLvUpBtn();
  hub.StageChanged.Invoke();
  DialogManager::Ins()->OpenConfirmAndCancel("QuitGame", "QuitGameDesc", [] {});
  DialogManager::Ins()->OpenCautionBar("notice_dungeon_closed");

  const auto path = (std::filesystem::temp_directory_path() / "ic-main-bars.png").string();
  // Removes a picture left by an earlier run; otherwise the check that the file exists could pass
  // without anything being written.
  std::filesystem::remove(path);
  // The request is served while a frame is drawn, so it has to come before the step.
  render->RequestScreenshot(path);
  eng.Step();
  ASSERT_TRUE(render->screenshotWritten());
  EXPECT_TRUE(std::filesystem::exists(path)) << path;
  ASSERT_TRUE(render->text() && render->text()->hasFont()) << "install fonts-noto-cjk";

  const engine::PixelImage img = render->ReadPixels();
  ASSERT_EQ(img.width, 540);
  ASSERT_EQ(img.height, 1080);
  // The top bar (125 px), the dialog area and the bottom bar (105 px) all carry drawing.
  EXPECT_GT(ColoursInRows(img, 0, 125), 20u) << "top bar";
  EXPECT_GT(ColoursInRows(img, 300, 800), 20u) << "caution and confirmation";
  // The band starts at 1080 - 105 = 975, counting rows from the top.
  EXPECT_GT(ColoursInRows(img, 975, 1080), 20u) << "bottom bar";
}

// The battlefield ignores touches that begin over blocking UI; the bars and every dialog block.
TEST_F(MainBarsLayoutTest, BarsAndDialogsTakeTheTouchesOverThem) {
  BuildMainBars(canvas);
  eng.Step();
  const engine::Vector2 field = UiDriver::ScreenCenter("Ui Canvas/Dialog");
  // Asks while the press is still held, after a frame in which the event system has seen it. The
  // release gets its own frame so that the next press starts afresh.
  auto pressOverUi = [&](engine::Vector2 at) {
    engine::Input::InjectPress(at);
    eng.Step();
    const bool over = engine::EventSystem::current()->IsPressOverUI(0);
    engine::Input::InjectRelease(at);
    eng.Step();
    return over;
  };
  EXPECT_FALSE(pressOverUi(field)) << "the open field";
  EXPECT_TRUE(pressOverUi(UiDriver::ScreenCenter("Ui Canvas/TopBar")));
  EXPECT_TRUE(pressOverUi(UiDriver::ScreenCenter("Ui Canvas/PlayerUi")));

  const char* opens[] = {"caution", "boss warning", "reward", "confirmation"};
  for (const char* kind : opens) {
    SCOPED_TRACE(kind);
    const std::string k = kind;
    if (k == "caution") DialogManager::Ins()->OpenCautionBar("cant_play_ad");
    if (k == "boss warning") DialogManager::Ins()->OpenBossWarning();
    if (k == "reward") DialogManager::Ins()->OpenReceiveReward(RewardType::Gold, 10);
    if (k == "confirmation") DialogManager::Ins()->OpenConfirmAndCancel("QuitGame", "QuitGameDesc", [] {});
    eng.Step();
    // A press beside the content lands on the dialog's back panel.
    EXPECT_TRUE(pressOverUi(field * 0.4f));
    // A dialog left open would block the press in the next case and hide a kind that does not
    // block by itself.
    for (auto* go : DialogObjects()) engine::Destroy(go);
    BackkeyManager::Ins()->ClearDialog();
    eng.Step();
  }
}

}  // namespace
