/*
 * Exercises the stack of open dialogs and what hangs on it: drawing order, the back key, the time
 * scale and the battlefield pause. Dialogs are opened through DialogManager or the fixture's
 * ShowTestDialog, closed by back key, click or CloseDialog, and the scene's dialog objects are
 * then compared with BackkeyManager's OpenedDialogList. The last live entry of that list is the
 * top, the one the back key addresses. Time::timeScale and BattleInputManager::isPause are shared
 * by all dialogs, so the effect of a close depends on what else is still open.
 */
#include <gtest/gtest.h>

#include "screens/ScreenFixture.h"
#include "engine/ui/Button.h"
#include "screens/dialog/DialogCautionBar.h"
#include "screens/dialog/DialogConfirmAndCancel.h"
#include "services/Services.h"
#include "services/fake/FakeNotificationService.h"
#include "shell/notify/NotifyManager.h"

using engine::Time;

namespace {

class DialogStackTest : public ScreenTest {
 protected:
  BackkeyManager& Backkey() { return *BackkeyManager::Ins(); }
  // Read from the hub at each call, so an expectation follows a game speed that a test has
  // changed.
  float Speed() const { return hub.stat.GameSpd; }
};

TEST_F(DialogStackTest, EveryOpenMakesANewInstanceOnTopOfTheStack) {
  DialogManager::Ins()->OpenCautionBar("notice_dungeon_closed");
  DialogManager::Ins()->OpenCautionBar("desc_locked_quest");
  DialogManager::Ins()->OpenConfirmAndCancel("QuitGame", "QuitGameDesc", [] {});

  // Two equal names in a row show that a second caution bar does not reuse or replace the first.
  EXPECT_EQ(DialogNames(),
            (std::vector<std::string>{"DialogCautionBar", "DialogCautionBar", "DialogConfirmAndCancel"}));
  ASSERT_EQ(Backkey().OpenedDialogList.size(), 3u);
  const auto objects = DialogObjects();
  // The list and the scene children must agree index by index, since one decides what the back key
  // closes and the other what is drawn on top.
  for (size_t i = 0; i < objects.size(); ++i)
    EXPECT_EQ(Backkey().OpenedDialogList[i].Get(), objects[i]->GetComponent<DialogController>()) << i;

  // The back key closes from the top down.
  Backkey().UseBackkey(true);
  EXPECT_EQ(DialogNames(), (std::vector<std::string>{"DialogCautionBar", "DialogCautionBar"}));
  Backkey().UseBackkey(true);
  // Both caution bars had the same path, so the lookup below is unambiguous only with one left.
  // The text belongs to the bar opened first, which proves that the later one was closed.
  ASSERT_EQ(DialogObjects().size(), 1u);
  EXPECT_EQ(UiDriver::Text("Ui Canvas/Dialog/DialogCautionBar/Bg/CautionText"),
            "The dungeon opens once your best stage passes 200.");
}

TEST_F(DialogStackTest, ShowDrawsTheDialogOverEveryDialogOpenedBefore) {
  // Created in one order, shown in the other: the last shown is drawn last.
  auto* first = engine::GameObject::CreateUI("First", dialogParent)->AddComponent<TestDialog>();
  // "First" exists in the scene by now but has not been shown, so "Second" is the first to enter
  // the stack.
  ShowTestDialog("Second", true, false);
  // Show has to move the object behind its siblings as well as push it on the list; creation order
  // alone would give First, Second.
  first->Show(true, false);
  EXPECT_EQ(DialogNames(), (std::vector<std::string>{"Second", "First"}));
  EXPECT_EQ(Backkey().OpenedDialogList.back().Get(), first);
}

TEST_F(DialogStackTest, TimeStaysStoppedWhileAnyTimeStoppingDialogIsOpen) {
  ASSERT_FLOAT_EQ(Time::timeScale, Speed());
  auto* outer = ShowTestDialog("Outer", true, true);
  auto* inner = ShowTestDialog("Inner", true, true);
  EXPECT_EQ(Time::timeScale, 0);
  EXPECT_TRUE(Backkey().IsTimeStopped());

  // The stat rebuild or the speed buff asks for the speed while both stop time.
  hub.stat.GameSpd = 2.5f;
  Backkey().RestoreGameSpeed();
  EXPECT_EQ(Time::timeScale, 0);

  // The argument asks for time to run again. Two dialogs stop time, so the first such close leaves
  // one stopper and the scale at 0; the second leaves none and applies 2.5.
  inner->CloseDialog(true);
  EXPECT_EQ(Time::timeScale, 0) << "the outer dialog still stops time";
  outer->CloseDialog(true);
  EXPECT_FLOAT_EQ(Time::timeScale, 2.5f) << "the speed asked for meanwhile is applied at the last close";
  EXPECT_FALSE(Backkey().IsTimeStopped());
}

TEST_F(DialogStackTest, RefusedBackKeyClosesNothingAndOnlyRestoresTheSpeedWhenNothingStopsTime) {
  // The game speed is known only at run time, so the table marks it with a negative number: -1
  // becomes Speed(), while 0 is compared as it stands.
  struct Case {
    const char* name;
    bool stoppingDialogBelow;
    float expectedScale;  // negative: the game speed
  };
  const Case cases[] = {
      {"refusing dialog alone", false, -1},
      {"refusing dialog over a time-stopping one", true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The refusing dialog of the previous case cannot be removed with the back key. The list is
    // emptied and the objects are destroyed separately, so that each case starts with neither.
    Backkey().ClearDialog();
    for (auto* go : DialogObjects()) engine::Destroy(go);
    // Written before the stopping dialog opens, which then takes the scale to 0. With no such
    // dialog the 0.3 survives until the back key, so finding the game speed afterwards shows that
    // even a refused key restores it.
    Time::timeScale = 0.3f;  // some earlier writer
    if (c.stoppingDialogBelow) ShowTestDialog("Stopping", true, true);
    // A Ref tests false once its object is destroyed, so it can be asked below whether the dialog
    // survived; a plain pointer could not answer that.
    const engine::Ref<TestDialog> refusing = ShowTestDialog("Refusing", false, false);

    Backkey().UseBackkey(true);
    EXPECT_TRUE(refusing);
    EXPECT_EQ(Backkey().OpenedDialogList.back().Get(), refusing.Get());
    EXPECT_FLOAT_EQ(Time::timeScale, c.expectedScale < 0 ? Speed() : c.expectedScale);
  }
}

// With nothing to close, the back key opens the quit question itself. That question is an ordinary
// stack entry, so the next back key dismisses it rather than quitting.
TEST_F(DialogStackTest, BackKeyOnAnEmptyStackAsksToQuitAndTimeStopsBehindTheQuestion) {
  Backkey().UseBackkey(true);
  ASSERT_EQ(DialogNames(), std::vector<std::string>{"DialogConfirmAndCancel"});
  const std::string panel = "Ui Canvas/Dialog/DialogConfirmAndCancel/Panel/";
  EXPECT_EQ(UiDriver::Text(panel + "Title"), "Quit Game");
  EXPECT_EQ(UiDriver::Text(panel + "Desc"), "Do you want to quit the game?");
  EXPECT_EQ(UiDriver::Text(panel + "ConfirmBtn/ConfirmBtnText"), "Confirm");
  EXPECT_EQ(UiDriver::Text(panel + "CloseBtn/CloseBtnText"), "Close");
  EXPECT_EQ(Time::timeScale, 0);

  // A second back key closes the question and the battle runs again.
  Backkey().UseBackkey(true);
  EXPECT_TRUE(DialogObjects().empty());
  EXPECT_FLOAT_EQ(Time::timeScale, Speed());
  // Dismissing the question must not count as an answer to it.
  EXPECT_FALSE(engine::Application::quitRequested());
}

// The order is observed from inside the click: a hook in the notification service records how many
// saves and sounds have happened at that moment, and the totals are compared once the click is
// over.
TEST_F(DialogStackTest, ConfirmingTheQuitSchedulesNotificationsSavesAndQuitsBeforeTheButtonSound) {
  struct Seen {
    // Starting at -1, a value no counter can have, makes both comparisons fail if the hook is
    // never reached.
    int saves = -1;
    int sounds = -1;
  } atNotify;
  // The notification manager of "Main" cancels the pending set first; that call is watched.
  struct WatchedNotifications : services::FakeNotificationService {
    std::function<void()> onCancelAll;
    void CancelAll() override {
      if (onCancelAll) onCancelAll();
      FakeNotificationService::CancelAll();
    }
  };
  auto notifications = std::make_shared<WatchedNotifications>();
  notifications->onCancelAll = [&] {
    atNotify.saves = store->saveCount();
    atNotify.sounds = PlayedCount("se_button_2");
  };
  // Installed before the manager exists, so that no call it makes can go to another service. The
  // cast shares ownership with the local pointer.
  services::Services::Install(std::static_pointer_cast<services::NotificationService>(notifications));
  engine::GameObject::Create("NotifyManager")->AddComponent<NotifyManager>();
  hub.player.Gold = 777;
  Backkey().UseBackkey(true);
  eng.Step();
  // Counted after the question has opened and a frame has run, so only saves caused by the click
  // are measured. If this reads 2, the hook must also see 2 and the total afterwards must be 3.
  const int savesBefore = store->saveCount();

  ui.Click("Ui Canvas/Dialog/DialogConfirmAndCancel/Panel/ConfirmBtn");

  EXPECT_EQ(atNotify.saves, savesBefore) << "notifications are scheduled before the save";
  EXPECT_EQ(atNotify.sounds, 0) << "the action runs before the button sound";
  EXPECT_EQ(store->saveCount(), savesBefore + 1);
  // Gold was changed only in memory, so finding 777 in the store shows that the save took the live
  // player data.
  EXPECT_EQ(store->Load(PlayerData::kSaveKey).value()["Gold"], 777);
  EXPECT_TRUE(engine::Application::quitRequested());
  EXPECT_EQ(PlayedCount("se_button_2"), 1);
  EXPECT_TRUE(DialogObjects().empty());
}

TEST_F(DialogStackTest, CloseButtonUsesTheDialogsOwnFlagAndTheBackPanelRunsTheBackAction) {
  // The confirmation's close button restores the speed it stopped.
  DialogManager::Ins()->OpenConfirmAndCancel("QuitGame", "QuitGameDesc", [] {});
  eng.Step();
  ASSERT_EQ(Time::timeScale, 0);
  ui.Click("Ui Canvas/Dialog/DialogConfirmAndCancel/Panel/CloseBtn");
  EXPECT_TRUE(DialogObjects().empty());
  EXPECT_FLOAT_EQ(Time::timeScale, Speed());
  // Sound counts add up over the whole test: 1 here, 2 after the next dialog.
  EXPECT_EQ(PlayedCount("se_button_2"), 1);

  // The back panel of a dialog that does not stop time leaves the time scale alone.
  Time::timeScale = 0.5f;
  DialogManager::Ins()->OpenCautionBar("cant_play_ad");
  eng.Step();
  ui.Click("Ui Canvas/Dialog/DialogCautionBar/BackPanelBtn");
  EXPECT_TRUE(DialogObjects().empty());
  EXPECT_FLOAT_EQ(Time::timeScale, 0.5f);
  EXPECT_EQ(PlayedCount("se_button_2"), 2);

  // The back panel of the confirmation closes it and restores the speed afterwards.
  DialogManager::Ins()->OpenConfirmAndCancel("QuitGame", "QuitGameDesc", [] {});
  eng.Step();
  // Tapped beside the content, which covers the screen's centre.
  const engine::Vector2 centre = UiDriver::ScreenCenter("Ui Canvas/Dialog/DialogConfirmAndCancel/BackPanelBtn");
  // Scaling moves the point towards the screen's origin: a centre of (500, 1000) gives (100, 200),
  // which is still on the back panel.
  ui.TapScreen(centre * 0.2f);
  EXPECT_TRUE(DialogObjects().empty());
  // The scale was 0.5 before this dialog opened. Closing applies the game speed from the stat and
  // does not bring back the earlier value.
  EXPECT_FLOAT_EQ(Time::timeScale, Speed());
}

// The pause flag belongs to the stack as a whole and is cleared when the last dialog goes. The
// lower dialog closes first here, so the order of closing does not matter.
TEST_F(DialogStackTest, ClosingTheLastDialogClearsTheBattlefieldPause) {
  BattleInputManager::Ins()->isPause = true;
  auto* a = ShowTestDialog("A", true, false);
  auto* b = ShowTestDialog("B", true, true);
  a->CloseDialog(false);
  EXPECT_TRUE(BattleInputManager::Ins()->isPause) << "a dialog is still open";
  b->CloseDialog(true);
  EXPECT_FALSE(BattleInputManager::Ins()->isPause);
  // A second close of the same dialog changes nothing, not even a pause set since.
  BattleInputManager::Ins()->isPause = true;
  b->CloseDialog(true);
  EXPECT_TRUE(BattleInputManager::Ins()->isPause);
}

TEST_F(DialogStackTest, DialogsLeftBehindByTheirSceneAreSkipped) {
  const engine::Ref<TestDialog> open = ShowTestDialog("Open", true, false);
  // This one lies on top and stops time, the case where a dead entry could do most harm: it could
  // keep time at 0 or use up a back key.
  auto* gone = ShowTestDialog("Gone", true, true);
  // Destroyed without closing, like the dungeon dialogs when the scene changes.
  engine::Destroy(gone->gameObject());
  // Only live dialogs count, both for the stopped time and for the number open, although the
  // destroyed one never took itself off the stack.
  EXPECT_FALSE(Backkey().IsTimeStopped());
  EXPECT_EQ(Backkey().OpenCount(), 1);
  // The key has to pass over the dead top entry and close the live dialog beneath it. The scale
  // that the dead dialog had set to 0 comes back with it.
  Backkey().UseBackkey(true);
  EXPECT_FALSE(open);
  EXPECT_FLOAT_EQ(Time::timeScale, Speed());
}

TEST_F(DialogStackTest, RemovingADialogNotOnTheStackIsIgnored) {
  auto* kept = ShowTestDialog("Kept", true, false);
  // Created but never shown, so it is in the scene and not in the list.
  auto* other = engine::GameObject::CreateUI("Other", dialogParent)->AddComponent<TestDialog>();
  // Removal must match the dialog itself; taking off the top entry regardless would drop "Kept".
  Backkey().RemoveDialog(other);
  ASSERT_EQ(Backkey().OpenedDialogList.size(), 1u);
  EXPECT_EQ(Backkey().OpenedDialogList.front().Get(), kept);
}

TEST_F(DialogStackTest, WithoutADialogParentNothingOpensAndTheProblemIsLogged) {
  engine::Destroy(canvas->gameObject());
  eng.Step();
  DialogManager::Ins()->OpenCautionBar("cant_play_ad");
  // The message quotes the path of the parent that was looked for, quotation marks included.
  EXPECT_TRUE(engine::Debug::CapturedContains("\"Ui Canvas/Dialog\""));
  EXPECT_EQ(BackkeyManager::Ins()->OpenCount(), 0);
}

}  // namespace
