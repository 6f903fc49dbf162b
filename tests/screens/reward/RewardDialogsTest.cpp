/*
 * Covers the dialogs that pay the player: the crate and quest reward, the offline reward, the
 * attendance track and the ascension offer. A test sets the player's stage, stats and clock
 * values, opens a dialog, checks its texts and then taps the plain claim or the ad bonus. A plain
 * claim pays within the tap, while a bonus waits for a scripted ad, so those tests run the engine
 * for a moment before they look at balances. Paid rewards are announced in a separate pop-up,
 * which has to be closed before the next case.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "screens/RewardFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/dialog/DialogCautionBar.h"
#include "screens/dialog/DialogReceiveReward.h"
#include "screens/reward/DialogAdReward.h"
#include "screens/reward/DialogAscension.h"
#include "screens/reward/DialogAttendance.h"
#include "screens/reward/DialogOfflineReward.h"
#include "screens/reward/RewardIcon.h"

using engine::Time;

namespace {

class RewardDialogsTest : public RewardTest {
 protected:
  // Returns the first buff of the type, or null when there is none. The pointer belongs to the
  // player's list and must not be kept across a change to it.
  const PlayerBuffData* Buff(PlayerBuffType type) {
    for (const auto& b : Player().PlayerBuffs)
      if (b->Type == type) return b.get();
    return nullptr;
  }
  // Searches all open dialogs by component, so it finds the pop-up wherever it lies in the stack,
  // and gives null when none is shown.
  DialogReceiveReward* PopUp() {
    for (auto* go : DialogObjects())
      if (auto* p = go->GetComponent<DialogReceiveReward>()) return p;
    return nullptr;
  }
  bool CautionShown() {
    for (auto* go : DialogObjects())
      if (go->GetComponent<DialogCautionBar>()) return true;
    return false;
  }
  // The row is handed straight to the dialog and never enters the table. A crate row and a quest
  // row select different overloads of OpenAdReward, which gives different texts and a bonus of
  // five times or twice.
  static SuppliesChart Crate(RewardType type, float value) {
    SuppliesChart c;
    c.Id = "t";
    c.RewardType = type;
    c.RewardValue = value;
    return c;
  }
  static QuestChart Quest(RewardType type, float value) {
    QuestChart q;
    q.Id = "t";
    q.Lv = 1;
    q.RewardType = type;
    q.RewardValue = value;
    return q;
  }
};

// The gold of `minutes` of play at stage 1 and 2 (15 and 31 gold a kill, 20 kills a minute).
constexpr double kStage1GoldPerMin = 15 * 20;
constexpr double kStage2GoldPerMin = 31 * 20;

TEST_F(RewardDialogsTest, ACrateRewardPaysItsKindOnceFromTheClaimAndFiveTimesFromTheBonus) {
  // The description shows the plain reward even when the bonus is taken. Gold is given in minutes
  // of play: 3 minutes at 300 a minute is 900, and the bonus pays 4500. A buff's bonus multiplies
  // its minutes, from 10 to 50.
  struct Case {
    const char* name;
    RewardType type;
    float value;
    bool bonus;
    std::string desc;
    double soulStones, gold, buffMinutes;
  };
  const Case cases[] = {
      {"gain gold", RewardType::GainGold, 10, false, "Reward: Gold Gain Up 10 min", 0, 0, 10},
      {"gain gold bonus", RewardType::GainGold, 10, true, "Reward: Gold Gain Up 10 min", 0, 0, 50},
      {"soul stones", RewardType::SoulStone, 20, false, "Reward: 20 Soul Stones", 20, 0, 0},
      {"soul stones bonus", RewardType::SoulStone, 20, true, "Reward: 20 Soul Stones", 100, 0, 0},
      {"gold", RewardType::Gold, 3, false, "Reward: 900 Gold", 0, 3 * kStage1GoldPerMin, 0},
      {"gold bonus", RewardType::Gold, 3, true, "Reward: 900 Gold", 0, 5 * 3 * kStage1GoldPerMin, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Player().Stage = 1;
    Player().SoulStone = 0;
    Player().Gold = 0;
    // Without this a buff left by the previous case could be read as this one's.
    Player().PlayerBuffs.clear();
    DialogManager::Ins()->OpenAdReward(Crate(c.type, c.value));
    auto* dialog = Top<DialogAdReward>();
    ASSERT_NE(dialog, nullptr);
    // The static reference must point at the open dialog here and be empty again after the
    // payment.
    EXPECT_EQ(DialogAdReward::_Dialog.Get(), dialog);
    EXPECT_EQ(dialog->Title->text, "Reward");
    EXPECT_EQ(dialog->RewardDesc->text, c.desc);
    EXPECT_EQ(dialog->RewardIcon->Amount->text, "") << "the picture shows no amount";
    EXPECT_EQ(dialog->GetBtnText->text, "Claim");
    EXPECT_EQ(dialog->AdBtnText->text, "Get x5");
    ui.Click(D(c.bonus ? "DialogAdReward/Panel/AdBtn" : "DialogAdReward/Panel/GetBtn"));
    // Gives the ad time to end in the bonus cases; the plain claims have already paid.
    eng.RunFor(0.1);
    EXPECT_EQ(Player().SoulStone, c.soulStones);
    EXPECT_EQ(Player().Gold, c.gold);
    const PlayerBuffData* buff = Buff(PlayerBuffType::GainGold);
    // A missing buff counts as 0 minutes, which the soul stone and gold cases expect.
    EXPECT_EQ(buff ? buff->DurationTime : 0, c.buffMinutes);
    ASSERT_NE(PopUp(), nullptr);
    EXPECT_EQ(DialogNames(), std::vector<std::string>{"DialogReceiveReward"});
    EXPECT_FALSE(DialogAdReward::_Dialog);
    PopUp()->CloseDialog(false);
    eng.Step();
  }
}

TEST_F(RewardDialogsTest, CrateGoldIsPaidAtTheStageOfThePaymentNotOfTheOpening) {
  Player().Stage = 1;
  DialogManager::Ins()->OpenAdReward(Crate(RewardType::Gold, 1));
  EXPECT_EQ(Top<DialogAdReward>()->RewardDesc->text, "Reward: 300 Gold");
  // The stage changes while the dialog is open. The text was made at 300 gold a minute, but the
  // payment and its pop-up must use the new stage's 620.
  Player().Stage = 2;
  ui.Click(D("DialogAdReward/Panel/GetBtn"));
  EXPECT_EQ(Player().Gold, kStage2GoldPerMin);
  EXPECT_EQ(PopUp()->RewardIcon->Amount->text, "620");
}

TEST_F(RewardDialogsTest, AQuestRewardAddsTheQuestPercentageRoundedToEvenAndTheBonusDoublesIt) {
  Stat().QuestReward = 50;
  DialogManager::Ins()->OpenAdReward(Quest(RewardType::SoulStone, 15));
  auto* dialog = Top<DialogAdReward>();
  EXPECT_EQ(dialog->RewardDesc->text, "Soul Stones 22") << "22.5 to even";
  EXPECT_EQ(dialog->AdBtnText->text, "Get x2");
  ui.Click(D("DialogAdReward/Panel/AdBtn"));
  eng.RunFor(0.1);
  // The bonus doubles the rounded 22. Doubling 22.5 first would have paid 45.
  EXPECT_EQ(Player().SoulStone, 44);

  Player().Stage = 1;
  Stat().QuestReward = 10;
  // Five minutes at 300 gold is 1500, and 10 % more makes 1650, shown as 1.65a.
  DialogManager::Ins()->OpenAdReward(Quest(RewardType::Gold, 5));
  EXPECT_EQ(Top<DialogAdReward>()->RewardDesc->text, "Gold 1.65a") << "1500 gold of play and 10 %";
  // Opened on top of the gold reward, which is still unclaimed, so Top now returns the new dialog.
  // Ten minutes and 10 % more give 11.
  DialogManager::Ins()->OpenAdReward(Quest(RewardType::GameSpeed, 10));
  EXPECT_EQ(Top<DialogAdReward>()->RewardDesc->text, "Game Speed Up 11 min");
  ui.Click(D("DialogAdReward/Panel/GetBtn"));
  ASSERT_NE(Buff(PlayerBuffType::GameSpeed), nullptr);
  EXPECT_EQ(Buff(PlayerBuffType::GameSpeed)->DurationTime, 11);
}

TEST_F(RewardDialogsTest, TheRewardDialogIgnoresTheBackKeyAndHasNoCloseButton) {
  DialogManager::Ins()->OpenAdReward(Crate(RewardType::SoulStone, 20));
  // Neither the back key nor a tap beside the panel may dismiss this dialog, because the player
  // would lose the reward without having chosen how to take it.
  BackkeyManager::Ins()->UseBackkey(true);
  ui.Click(D("DialogAdReward/BackPanelBtn"));
  EXPECT_EQ(DialogNames(), std::vector<std::string>{"DialogAdReward"});
  EXPECT_EQ(UiDriver::TryFind(D("DialogAdReward/Panel/CloseBtn")), nullptr);
  EXPECT_EQ(Player().SoulStone, 0);
}

TEST_F(RewardDialogsTest, ADoubleTapPaysOnceAndTheOtherButtonIsOffAfterTheFirst) {
  DialogManager::Ins()->OpenAdReward(Crate(RewardType::SoulStone, 20));
  ui.Click(D("DialogAdReward/Panel/AdBtn"));
  // Both buttons go off within the tap itself, before any frame is stepped, so there is no moment
  // in which the plain claim could be taken as well.
  EXPECT_FALSE(UiDriver::Interactable(D("DialogAdReward/Panel/GetBtn")));
  EXPECT_FALSE(UiDriver::Interactable(D("DialogAdReward/Panel/AdBtn")));
  auto* dialog = Top<DialogAdReward>();
  // A listener reached while the button is off (a queued second tap) pays nothing either.
  dialog->GetBtn->onClick.Invoke();
  dialog->AdBtn->onClick.Invoke();
  eng.RunFor(0.2);
  // Five times 20, paid a single time although two more listeners ran.
  EXPECT_EQ(Player().SoulStone, 100);
  EXPECT_EQ(ads->log.Count("Show"), 1);
  // The dialog closed itself with the payment, so the pointer no longer refers to a live object.
  dialog = nullptr;
  EXPECT_EQ(DialogNames(), std::vector<std::string>{"DialogReceiveReward"});
}

TEST_F(RewardDialogsTest, ABonusWithoutAWatchedAdPaysNothingAndTheClaimStaysPossible) {
  // The ad is shown but ends without counting as watched. The dialog must then warn, pay nothing
  // and switch its buttons on again.
  ads->defaultShow.watched = false;
  DialogManager::Ins()->OpenAdReward(Crate(RewardType::SoulStone, 20));
  ui.Click(D("DialogAdReward/Panel/AdBtn"));
  eng.RunFor(0.2);
  EXPECT_EQ(Player().SoulStone, 0);
  EXPECT_TRUE(CautionShown());
  EXPECT_TRUE(UiDriver::Interactable(D("DialogAdReward/Panel/GetBtn")));
  // The warning lies on top and is dismissed first, so the next tap can reach the claim button.
  ui.Click(D("DialogCautionBar/BackPanelBtn"));
  ui.Click(D("DialogAdReward/Panel/GetBtn"));
  EXPECT_EQ(Player().SoulStone, 20);

  // No ad loaded at all: the same.
  ads->defaultShow.watched = true;
  ads->defaultLoad.succeeds = false;
  // Asks for a load under the failing setting, so that no ad is ready when the bonus is tapped.
  adsManager->LoadAd(AdType::SuppliesReward);
  eng.Step();
  DialogManager::Ins()->OpenAdReward(Crate(RewardType::SoulStone, 20));
  ui.Click(D("DialogAdReward/Panel/AdBtn"));
  eng.RunFor(0.2);
  // Still the 20 from the first half of the test.
  EXPECT_EQ(Player().SoulStone, 20);
  EXPECT_EQ(DialogNames().back(), "DialogCautionBar");
  EXPECT_EQ(DialogNames()[DialogNames().size() - 2], "DialogAdReward") << "still open, still unpaid";
}

TEST_F(RewardDialogsTest, TheBonusIsPaidOneFrameAfterTheAdEndsEvenWhileTimeIsStopped) {
  ads->defaultShow.seconds = 1.0;
  // A time-stopping dialog underneath sets the scale to 0. A payment that waited in scaled time
  // would never come.
  ShowTestDialog("Board", true, true);
  ASSERT_EQ(Time::timeScale, 0);
  DialogManager::Ins()->OpenAdReward(Quest(RewardType::SoulStone, 10));
  ui.Click(D("DialogAdReward/Panel/AdBtn"));
  // The ad lasts one second. At 0.9 seconds nothing may be paid; at 1.1 the ad has ended and the
  // following frame has paid twice 10.
  eng.RunFor(0.9);
  EXPECT_EQ(Player().SoulStone, 0) << "still watching";
  eng.RunFor(0.2);
  EXPECT_EQ(Player().SoulStone, 20);
}

// The offline reward on a clock moved by the time away; stage 1 gives 5 x 20 = 100 gold a minute.
TEST_F(RewardDialogsTest, OfflineRewardCountsTheCappedTimeAwayAndCloseAtOnceBelowAMinute) {
  // Sixty seconds exactly are not enough for the dialog. The gold counts part minutes while the
  // time text drops them: 90 seconds read as 1 minute but pay 1.5 x 100 = 150. Longer absences are
  // cut to the cap, so ten hours against 120 minutes pay 12000. The added percentage is shown
  // apart, 150 + 75, and paid together as 225.
  struct Case {
    const char* name;
    double secondsAway;
    int cap;
    float addPercent;
    bool opens;
    std::string time, desc;
    double claim;
  };
  const Case cases[] = {
      {"exactly a minute", 60, 120, 0, false, "", "", 0},
      {"ninety seconds", 90, 120, 0, true, "Time away: 0 h 1 min", "150 gold", 150},
      {"ten hours, capped at two", 10 * 3600, 120, 0, true, "Time away: 2 h 0 min", "12a gold", 12000},
      {"thirty hours, capped at 25", 30 * 3600, 1500, 0, true, "Time away: 25 h 0 min", "150a gold", 150000},
      {"half again as bonus", 90, 120, 50, true, "Time away: 0 h 1 min", "150 gold + 75 bonus gold", 225},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Player().Stage = 1;
    Player().Gold = 0;
    Stat().OfflineRewardLimitMin = c.cap;
    Stat().OfflineRewardAdd = c.addPercent;
    // The frames stepped in between also count: start a hair short of the time away.
    Player().OfflineStartTime = clock->GetCurrentTime().AddSeconds(-c.secondsAway);
    DialogManager::Ins()->OpenOfflineReward();
    if (!c.opens) {
      // One frame is allowed for the dialog to be gone; nothing may have been paid on the way.
      eng.Step();
      EXPECT_TRUE(DialogObjects().empty());
      EXPECT_EQ(Player().Gold, 0);
      continue;
    }
    auto* dialog = Top<DialogOfflineReward>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->TitleText->text, "Offline Reward");
    // The cap is split into hours and minutes, so 1500 reads as 25 h 0 min.
    EXPECT_EQ(dialog->OfflineRewardDesc->text, "Gold piles up for at most " + std::to_string(c.cap / 60) + " h " +
                                                   std::to_string(c.cap % 60) + " min.");
    EXPECT_EQ(dialog->OfflineTimeText->text, c.time);
    EXPECT_EQ(dialog->RewardDesc->text, c.desc);
    ui.Click(D("DialogOfflineReward/Panel/GetBtn"));
    // Compared with a tolerance, since the reward is computed from a fractional time away.
    EXPECT_NEAR(Player().Gold, c.claim, 1e-6);
    EXPECT_EQ(DialogNames(), std::vector<std::string>{"DialogReceiveReward"});
    PopUp()->CloseDialog(false);
    eng.Step();
  }
}

TEST_F(RewardDialogsTest, TheOfflineDoubleClaimPaysTwiceAfterAWatchedAdAndSavesNothing) {
  Player().Stage = 1;
  Player().OfflineStartTime = clock->GetCurrentTime().AddSeconds(-90);
  // Start time and stored data are copied before the dialog opens, to show afterwards that the
  // claim touched neither.
  const engine::DateTime start = Player().OfflineStartTime;
  const auto stored = store->Load(PlayerData::kSaveKey);
  DialogManager::Ins()->OpenOfflineReward();
  ui.Click(D("DialogOfflineReward/Panel/AdGetBtn"));
  EXPECT_FALSE(UiDriver::Interactable(D("DialogOfflineReward/Panel/GetBtn")));
  eng.RunFor(0.1);
  // 90 seconds are worth 150 gold at this stage, and the ad doubles that.
  EXPECT_EQ(Player().Gold, 300);
  EXPECT_EQ(PopUp()->RewardIcon->Amount->text, "300");
  EXPECT_EQ(Player().OfflineStartTime, start);
  EXPECT_EQ(store->Load(PlayerData::kSaveKey), stored) << "gold waits for the next save";
}

TEST_F(RewardDialogsTest, AttendanceOnAFreshRecordCanBeClaimedAtOnceAndThenCountsDownTwentyTwoHours) {
  ASSERT_EQ(Player().CheckLv, 1);
  ASSERT_EQ(Player().CheckCount, 0);
  // The start time is now, so the usual 22 hour wait has not passed at all. The claim must still
  // be open because nothing was ever claimed on this record.
  Player().CheckStartTime = clock->GetCurrentTime();
  DialogManager::Ins()->OpenAttendance();
  auto* dialog = Top<DialogAttendance>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->LvText->text, "1");
  EXPECT_EQ(dialog->ExpText->text, "0/15");
  EXPECT_TRUE(UiDriver::Interactable(D("DialogAttendance/Panel/ClaimBtn")));
  EXPECT_FALSE(UiDriver::Visible(D("DialogAttendance/Panel/ClaimTimeText")));
  EXPECT_TRUE(dialog->RewardIcons[0]->SelectedFrame->gameObject()->activeSelf());

  ui.Click(D("DialogAttendance/Panel/ClaimBtn"));
  EXPECT_EQ(Player().SoulStone, 20) << "day 1 of the shipped track";
  EXPECT_EQ(PlayedCount("se_button_2"), 0) << "the claim button is silent";
  EXPECT_EQ(dialog->ExpText->text, "1/15");
  EXPECT_FLOAT_EQ(dialog->ExpFill->fillAmount, 1.0f / 15);
  EXPECT_TRUE(dialog->RewardIcons[0]->CheckObj->activeSelf());
  EXPECT_FALSE(dialog->RewardIcons[0]->SelectedFrame->gameObject()->activeSelf());
  // The frame moves on to the next day at once, even though that day cannot be claimed yet.
  EXPECT_TRUE(dialog->RewardIcons[1]->SelectedFrame->gameObject()->activeSelf());
  EXPECT_FALSE(UiDriver::Interactable(D("DialogAttendance/Panel/ClaimBtn")));
  EXPECT_TRUE(UiDriver::Visible(D("DialogAttendance/Panel/ClaimTimeText")));

  // Sets the clock to exactly 30 seconds after the claim, whatever the frames have used, so the
  // remaining text is exact.
  MoveClock(30 - (clock->GetCurrentTime() - Player().CheckStartTime));
  eng.Step();
  EXPECT_EQ(dialog->ClaimTimeText->text, "21:59:30");
  // A claim reached while the rule forbids it pays nothing.
  dialog->Claim();
  // Claim was called directly, past the disabled button, so the dialog has to test the waiting
  // time itself.
  EXPECT_EQ(Player().SoulStone, 20);
  EXPECT_EQ(Player().CheckCount, 1);

  // 22 hours are 79200 seconds and 30 of them have already passed, so this lands on the end of the
  // wait.
  MoveClock(79200 - 30);
  eng.Step();
  EXPECT_TRUE(UiDriver::Interactable(D("DialogAttendance/Panel/ClaimBtn")));
  EXPECT_FALSE(UiDriver::Visible(D("DialogAttendance/Panel/ClaimTimeText")));
  // Each press closes one dialog, the topmost first.
  BackkeyManager::Ins()->UseBackkey(true);  // the reward pop-up of the claim
  BackkeyManager::Ins()->UseBackkey(true);
  EXPECT_TRUE(DialogObjects().empty()) << "the back key closes the track";
}

TEST_F(RewardDialogsTest, AttendanceAmountsGrowATenthPerLevelUpToFourTimes) {
  AttendanceChart& day1 = *Tables().AttendanceChart.Find("1");
  // The row is the live one in the table, so a copy is kept and written back at the end; later
  // tests would otherwise see the changed amount.
  const AttendanceChart kept = day1;
  day1.Amount = 15;
  // The factor is 1 plus a tenth for each level above the first, at most 4. Level 6 gives 15 x 1.5
  // = 22.5, rounded to the even 22. Level 31 reaches exactly 4 and pays 60; level 40 would have
  // 4.9 but stays at 60.
  struct Case {
    int lv;
    std::string shown;
    double paid;
  } cases[] = {{1, "15", 15}, {6, "22", 22}, {31, "60", 60}, {40, "60", 60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lv);
    Player().CheckLv = c.lv;
    Player().CheckCount = 0;
    // More than 22 hours ago, so the claim is open at each level tested.
    Player().CheckStartTime = clock->GetCurrentTime().AddHours(-23);
    Player().SoulStone = 0;
    DialogManager::Ins()->OpenAttendance();
    auto* dialog = Top<DialogAttendance>();
    EXPECT_EQ(dialog->RewardIcons[0]->Amount->text, c.shown);
    dialog->Claim();
    EXPECT_EQ(Player().SoulStone, c.paid);
    for (auto* go : DialogObjects()) go->GetComponent<DialogController>()->CloseDialog(false);
    eng.Step();
  }
  day1 = kept;
}

TEST_F(RewardDialogsTest, TheFifteenthClaimRaisesTheLevelAndClearsTheTrack) {
  Player().CheckLv = 2;
  // One claim short of the full track, and the start time below is just far enough back to allow
  // it.
  Player().CheckCount = 14;
  Player().CheckStartTime = clock->GetCurrentTime().AddHours(-22);
  DialogManager::Ins()->OpenAttendance();
  auto* dialog = Top<DialogAttendance>();
  EXPECT_TRUE(dialog->RewardIcons[13]->CheckObj->activeSelf());
  dialog->Claim();
  EXPECT_EQ(Player().CheckLv, 3);
  EXPECT_EQ(Player().CheckCount, 0);
  EXPECT_EQ(dialog->LvText->text, "3");
  EXPECT_EQ(dialog->ExpText->text, "0/15");
  // The ticks of the finished track are cleared. No day is framed either, unlike after a claim in
  // the middle of the track, where the frame moves to the next day.
  for (const auto& icon : dialog->RewardIcons) {
    EXPECT_FALSE(icon->CheckObj->activeSelf());
    EXPECT_FALSE(icon->SelectedFrame->gameObject()->activeSelf());
  }
  EXPECT_FALSE(UiDriver::Interactable(D("DialogAttendance/Panel/ClaimBtn")));
}

TEST_F(RewardDialogsTest, AscensionIsOfferedFromStageThirtyWithItsMagiciteAndBonus) {
  // One stage too low: the offer opens but hides both buttons and the amount, and explains the
  // condition where the start stage would be.
  Player().Stage = 29;
  DialogManager::Ins()->OpenAscension();
  auto* dialog = Top<DialogAscension>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Time::timeScale, 0) << "the offer stops time";
  EXPECT_EQ(dialog->RewardAmount->text, "???");
  EXPECT_EQ(dialog->StartStageDesc->text, "Ascension is possible from stage 30.");
  EXPECT_FALSE(UiDriver::Visible(D("DialogAscension/Panel/AscensionBtn")));
  EXPECT_FALSE(UiDriver::Visible(D("DialogAscension/Panel/AdAscensionBtn")));
  // Unlike the crate and quest reward, this offer can be left with the back key, and time then
  // runs on at the player's speed.
  BackkeyManager::Ins()->UseBackkey(true);
  EXPECT_TRUE(DialogObjects().empty());
  EXPECT_FLOAT_EQ(Time::timeScale, Stat().GameSpd);

  Player().Stage = 30;
  Stat().AscensionReward = 10;
  DialogManager::Ins()->OpenAscension();
  dialog = Top<DialogAscension>();
  // The base amount and the bonus are shown apart: 10 % of 200 is 20.
  EXPECT_EQ(dialog->RewardAmount->text, "200(+20)") << "200 magicite at stage 30, 10 % more";
  EXPECT_EQ(dialog->StartStageDesc->text, "Start stage: 1");
  EXPECT_TRUE(UiDriver::Visible(D("DialogAscension/Panel/AscensionBtn")));
  EXPECT_EQ(dialog->AdAscensionBtnText->text, "Bonus Ascension");
  EXPECT_EQ(dialog->AdAscensionBtnRewardText->text, "Magicite x2");
  ui.Click(D("DialogAscension/Panel/AdAscensionBtn"));
  EXPECT_FALSE(UiDriver::Interactable(D("DialogAscension/Panel/AscensionBtn")));
  // The tap has only started the ad. The ascension may not begin until the ad has been watched to
  // its end.
  EXPECT_FALSE(stage->isAscensioning);
  eng.RunFor(0.1);
  EXPECT_TRUE(stage->isAscensioning);
  EXPECT_TRUE(DialogObjects().empty());
  EXPECT_FLOAT_EQ(Time::timeScale, Stat().GameSpd);
}

TEST_F(RewardDialogsTest, AnAscensionBonusWithoutAWatchedAdStartsNothing) {
  ads->defaultShow.watched = false;
  Player().Stage = 40;
  DialogManager::Ins()->OpenAscension();
  ui.Click(D("DialogAscension/Panel/AdAscensionBtn"));
  // Long enough for the unwatched ad to end, after which the plain ascension must be available
  // again.
  eng.RunFor(0.2);
  EXPECT_FALSE(stage->isAscensioning);
  EXPECT_TRUE(UiDriver::Interactable(D("DialogAscension/Panel/AscensionBtn")));
  ui.Click(D("DialogCautionBar/BackPanelBtn"));
  ui.Click(D("DialogAscension/Panel/AscensionBtn"));
  // No frame is stepped after the tap, so the plain ascension has to start within it.
  EXPECT_TRUE(stage->isAscensioning);
}

}  // namespace
