/*
 * Follows four small dialogs through their lives: the caution bar, the confirmation, the boss
 * warning and the reward pop-up. The tests open them through DialogManager, move time forward in
 * chosen steps and read opacity, texts, sounds and the number of dialogs left in between. The
 * caution bar and the boss warning close themselves on game time, so a dialog that stops time also
 * holds them up. Pointers to such dialogs are good only while they are open, which is why the
 * tests check the count or fetch them again before reading.
 */
#include <gtest/gtest.h>

#include "screens/ScreenFixture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/format/ExtensionMethods.h"
#include "screens/dialog/DialogBossWarning.h"
#include "screens/dialog/DialogCautionBar.h"
#include "screens/dialog/DialogConfirmAndCancel.h"
#include "screens/dialog/DialogReceiveReward.h"
#include "screens/reward/RewardIcon.h"

using engine::Time;

namespace {

class SmallDialogsTest : public ScreenTest {
 protected:
  // Gives the open caution bars in the order of the scene children, oldest first. Fetch again
  // after time has moved, because a bar that has closed leaves its old pointer useless.
  std::vector<DialogCautionBar*> Cautions() const {
    std::vector<DialogCautionBar*> out;
    for (auto* go : DialogObjects())
      if (auto* c = go->GetComponent<DialogCautionBar>()) out.push_back(c);
    return out;
  }
};

TEST_F(SmallDialogsTest, CautionHoldsThenFadesOutOverGameTimeAndClosesItself) {
  Time::timeScale = 1;
  DialogManager::Ins()->OpenCautionBar("cant_use_skill_desc_1");
  auto* bar = Top<DialogCautionBar>();
  ASSERT_NE(bar, nullptr);
  // Copied before the fade starts, to show later that the fade changes the alpha and leaves the
  // colour channels alone.
  const engine::Color bgColour = bar->Bg->color;

  // The counter falls from about 2 and serves as the alpha, capped at 1: after 0.9 s it is 1.1 and
  // shows as 1, after 1.5 s it is 0.5.
  RunGame(0.9);
  EXPECT_FLOAT_EQ(bar->Bg->color.a, 1) << "counter above 1 shows fully opaque";
  RunGame(0.6);  // 1.5 s in: half way through the fade
  EXPECT_NEAR(bar->Bg->color.a, 0.5f, 0.05f);
  EXPECT_NEAR(bar->CautionText->color.a, 0.5f, 0.05f);
  EXPECT_EQ(bar->Bg->color.r, bgColour.r);
  EXPECT_EQ(bar->Bg->color.b, bgColour.b);
  // Brings the total to 2.1 s, just past the end of the counter.
  RunGame(0.6);
  EXPECT_TRUE(DialogObjects().empty()) << "closed about 2 s of game time after opening";
  EXPECT_EQ(BackkeyManager::Ins()->OpenCount(), 0);
}

TEST_F(SmallDialogsTest, CautionOverATimeStoppingDialogWaitsUntilTimeRunsAgain) {
  DialogManager::Ins()->OpenConfirmAndCancel("QuitGame", "QuitGameDesc", [] {});
  auto* confirm = Top<DialogConfirmAndCancel>();
  DialogManager::Ins()->OpenCautionBar("cant_play_ad");
  ASSERT_EQ(Time::timeScale, 0);

  // Ten seconds of frames are five times the bar's life, so a counter running on real time would
  // have closed it long ago.
  eng.RunFor(10);
  auto cautions = Cautions();
  ASSERT_EQ(cautions.size(), 1u) << "the counter does not move at time scale 0";
  EXPECT_FLOAT_EQ(cautions[0]->Bg->color.a, 1);

  // Closes the lower dialog while the bar stays above it; from here the bar's two seconds begin to
  // run.
  confirm->CloseDialog(true);
  ASSERT_FLOAT_EQ(Time::timeScale, hub.stat.GameSpd);
  // The bar is 1.5 s old in game time here and 2.1 s after the next step, so the ten stopped
  // seconds counted for nothing.
  RunGame(1.5);
  ASSERT_EQ(Cautions().size(), 1u);
  EXPECT_LT(cautions[0]->Bg->color.a, 1);
  RunGame(0.6);
  EXPECT_TRUE(Cautions().empty());
}

TEST_F(SmallDialogsTest, TwoCautionsAreTwoBarsEachOnItsOwnCounter) {
  Time::timeScale = 1;
  DialogManager::Ins()->OpenCautionBar("not_enough_soulstone");
  RunGame(1.0);
  DialogManager::Ins()->OpenCautionBar("not_enough_dungeon_ticket");
  auto cautions = Cautions();
  ASSERT_EQ(cautions.size(), 2u);
  EXPECT_EQ(cautions[1]->CautionText->text, "Not enough dungeon tickets.");
  EXPECT_EQ(BackkeyManager::Ins()->OpenedDialogList.back().Get(), cautions[1]);

  RunGame(1.1);
  // The old list still holds the closed bar in front, so it is replaced before index 0 is read.
  cautions = Cautions();
  ASSERT_EQ(cautions.size(), 1u) << "the first closed, the second goes on";
  EXPECT_EQ(cautions[0]->CautionText->text, "Not enough dungeon tickets.");
  RunGame(1.0);
  EXPECT_TRUE(Cautions().empty());
}

TEST_F(SmallDialogsTest, ConfirmRunsTheActionThenTheSoundThenClosesWithoutRestoringTime) {
  std::vector<std::string> order;
  // The action looks at the sound count while it runs, which fixes its place in the order.
  // Comparing the whole vector also shows that it ran exactly once.
  DialogManager::Ins()->OpenConfirmAndCancel("QuitGame", "QuitGameDesc", [&] {
    order.push_back(PlayedCount("se_button_2") == 0 ? "action before sound" : "action after sound");
  });
  eng.Step();
  ui.Click("Ui Canvas/Dialog/DialogConfirmAndCancel/Panel/ConfirmBtn");
  EXPECT_EQ(order, std::vector<std::string>{"action before sound"});
  EXPECT_EQ(PlayedCount("se_button_2"), 1);
  EXPECT_TRUE(DialogObjects().empty());
  // Confirming leaves time stopped, unlike the close button and the back key; an action after
  // which play goes on has to restore the speed itself.
  EXPECT_EQ(Time::timeScale, 0) << "confirming closes with the stop-time flag off";
}

TEST_F(SmallDialogsTest, BossWarningFadesSoundsFourTimesAndClosesAfterSixSeconds) {
  Time::timeScale = 1;
  DialogManager::Ins()->OpenBossWarning();
  auto* warning = Top<DialogBossWarning>();
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->_CanvasGroup->alpha, 0);

  // One moment on the warning's timeline. The alpha is given as a range, so the test holds the
  // shape of the fade without fixing its exact curve.
  struct Check {
    double at;  // game seconds since opening
    int sounds;
    float alphaMin, alphaMax;
  };
  // The alpha rises until about 2 s, stays at 1 until 4 s and falls to 0 by 6 s. Sounds are due at
  // 1, 2, 3 and 4 s, and checks 0.05 s before and after the first and the last mark catch one that
  // comes early or late.
  const Check checks[] = {
      {0.5, 0, 0.0f, 0.2f},   {0.95, 0, 0.1f, 0.6f}, {1.05, 1, 0.2f, 0.8f},
      {2.05, 2, 0.98f, 1.0f}, {3.05, 3, 1.0f, 1.0f}, {3.95, 3, 1.0f, 1.0f},
      {4.05, 4, 0.95f, 1.0f}, {5.0, 4, 0.4f, 0.6f},  {5.9, 4, 0.0f, 0.05f},
  };
  double now = 0;
  for (const auto& c : checks) {
    SCOPED_TRACE(c.at);
    // The table holds times since opening, so only the difference is run: 0.5, then 0.45, then
    // 0.1.
    RunGame(c.at - now);
    now = c.at;
    // Stops the test if the warning has closed too soon, before its pointer is used below.
    ASSERT_EQ(DialogObjects().size(), 1u);
    EXPECT_EQ(PlayedCount("BossWarning"), c.sounds);
    EXPECT_GE(warning->_CanvasGroup->alpha, c.alphaMin);
    EXPECT_LE(warning->_CanvasGroup->alpha, c.alphaMax);
  }
  // From 5.9 s to 6.1 s, just past the moment the warning closes itself.
  RunGame(0.2);
  EXPECT_TRUE(DialogObjects().empty());
  EXPECT_EQ(PlayedCount("BossWarning"), 4);
}

TEST_F(SmallDialogsTest, ClosingTheBossWarningEarlyEndsItsSounds) {
  Time::timeScale = 1;
  DialogManager::Ins()->OpenBossWarning();
  RunGame(1.5);
  ASSERT_EQ(PlayedCount("BossWarning"), 1);
  BackkeyManager::Ins()->UseBackkey(true);
  EXPECT_TRUE(DialogObjects().empty());
  // Long enough to cover the sounds still due at 2, 3 and 4 s, so an unchanged count means they
  // were dropped with the dialog.
  RunGame(6);
  EXPECT_EQ(PlayedCount("BossWarning"), 1);
}

TEST_F(SmallDialogsTest, RewardPopUpShowsThePaidAmountInItsKindsForm) {
  struct Case {
    RewardType type;
    double value;
    std::string amount;
  };
  // Soul stones appear as a plain number, gold and enchant stones in currency form, game speed in
  // minutes, and an amount of 0 leaves the label empty. The currency texts come from the formatter
  // itself, so the table tests which form is chosen and not how it looks.
  const Case cases[] = {
      {RewardType::SoulStone, 1500, "1500"},
      {RewardType::Gold, 123456, ExtensionMethods::ToCurrencyString(123456)},
      {RewardType::EnchantStone, 2500, ExtensionMethods::ToCurrencyString(2500)},
      {RewardType::GameSpeed, 30, "30 min"},
      {RewardType::Gold, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    DialogManager::Ins()->OpenReceiveReward(c.type, c.value);
    auto* popup = Top<DialogReceiveReward>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Title->text, "Reward");
    EXPECT_EQ(popup->CloseText->text, "Tap to close");
    EXPECT_EQ(popup->CloseBtnText->text, "Close");
    EXPECT_EQ(popup->RewardIcon->Amount->text, c.amount);
    EXPECT_EQ(popup->RewardIcon->IconImg->sprite->name, EnumToString(c.type));
    EXPECT_FLOAT_EQ(Time::timeScale, hub.stat.GameSpd) << "the pop-up does not stop time";
    // Closed before the next case, so that Top finds that case's own pop-up.
    popup->CloseDialog(false);
  }
}

// Both pop-ups run their blink under the same tween id, so stopping it by id when one closes also
// stops the other.
TEST_F(SmallDialogsTest, ClosingOneRewardPopUpStopsTheBlinkOfBoth) {
  DialogManager::Ins()->OpenReceiveReward(RewardType::SoulStone, 100);
  const engine::Ref<DialogReceiveReward> first = Top<DialogReceiveReward>();
  DialogManager::Ins()->OpenReceiveReward(RewardType::Gold, 200);
  const engine::Ref<DialogReceiveReward> second = Top<DialogReceiveReward>();
  RunGame(0.5);
  EXPECT_LT(second->CloseText->color.a, 1) << "the close label blinks";
  EXPECT_TRUE(engine::Tween::IsTweening(DialogReceiveReward::kCloseTextTweenId));

  // The newer pop-up lies over the older one, so the tap closes the newer.
  ui.Click("Ui Canvas/Dialog/DialogReceiveReward/Panel/CloseBtn");
  EXPECT_FALSE(second);
  ASSERT_TRUE(first);
  EXPECT_FALSE(engine::Tween::IsTweening(DialogReceiveReward::kCloseTextTweenId));
  // Taken after the close. An alpha exactly equal half a second later shows that the remaining
  // label is no longer animated.
  const float frozen = first->CloseText->color.a;
  RunGame(0.5);
  EXPECT_EQ(first->CloseText->color.a, frozen);
}

}  // namespace
