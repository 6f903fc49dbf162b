/*
 * Exercises the bottom bar and the sliding menu: labels, sounds, the dialogs the buttons open, the
 * notification dots and the timing of the menu. The bars are built in the constructor but set
 * themselves up only in the first frame, which a test triggers with StartBars. Records that should
 * count at start are therefore written before that call, and later changes reach the dots through
 * StageChanged or a direct call. The menu tests advance game time and read the item heights
 * between steps.
 */
#include <gtest/gtest.h>

#include "screens/ScreenFixture.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "layouts/main/MainBars.h"
#include "screens/bars/PlayerMenu.h"
#include "screens/bars/PlayerUi.h"
#include "screens/dialog/DialogCautionBar.h"
#include "screens/dungeon/DialogDungeon.h"
#include "services/Services.h"
#include "services/fake/FakeGamePlatform.h"

using engine::Time;

namespace {

class PlayerUiTest : public ScreenTest {
 protected:
  // Leaves the first frame to the tests, so that each can prepare the stage, the quests or the
  // time scale before the bars read them.
  PlayerUiTest() {
    BuildMainBars(canvas);
    bottom = engine::FindObjectOfType<PlayerUi>();
    menu = engine::FindObjectOfType<PlayerMenu>();
  }
  // The bottom bar and the menu set themselves up in their first frame.
  void StartBars() { eng.Step(); }
  static std::string Btn(const std::string& name) { return "Ui Canvas/PlayerUi/" + name; }
  // Heights in menu order, so index 0 is the item that starts moving first.
  std::vector<float> MenuYs() const {
    std::vector<float> ys;
    for (const auto& item : menu->MenusTrf) ys.push_back(item->anchoredPosition().y);
    return ys;
  }

  PlayerUi* bottom = nullptr;
  PlayerMenu* menu = nullptr;
};

TEST_F(PlayerUiTest, ButtonsAreLabelledAndPlayTheButtonSoundBeforeActing) {
  StartBars();
  const std::pair<const char*, const char*> labels[] = {
      {"HeroBtn", "Heroes"},         {"RelicBtn", "Relics"},        {"CastleBtn", "Castle"},
      {"EquipmentBtn", "Equipment"}, {"AscensionBtn", "Ascension"}, {"QuestBtn", "Quests"},
      {"DungeonBtn", "Dungeon"},     {"ShopBtn", "Shop"},           {"MenuBtn", "Menu"},
  };
  // The label's name repeats the button's, as in "Ui Canvas/PlayerUi/HeroBtn/HeroBtnText".
  for (const auto& [btn, text] : labels) EXPECT_EQ(UiDriver::Text(Btn(btn) + "/" + btn + "Text"), text) << btn;

  ui.Click(Btn("HeroBtn"));
  EXPECT_EQ(PlayedCount("se_button_2"), 1);
  EXPECT_EQ(DialogNames(), std::vector<std::string>{"DialogHero"});
  Top<DialogController>()->CloseDialog(true);
  eng.Step();
  ui.Click(Btn("ShopBtn"));
  // The count runs on from the first tap, so 2 also shows that closing the hero dialog from code
  // added no button sound.
  EXPECT_EQ(PlayedCount("se_button_2"), 2);
  EXPECT_EQ(DialogNames(), std::vector<std::string>{"DialogShop"});
}

TEST_F(PlayerUiTest, DungeonOpensFromTopStage201AndOtherwiseCautions) {
  StartBars();
  struct Case {
    int topStage;
    bool caution;
  };
  // The values 200 and 201 sit on either side of the limit: a best stage of 200 still gives the
  // caution, and 201 opens the dungeon.
  const Case cases[] = {{1, true}, {200, true}, {201, false}, {500, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.topStage);
    // Dialogs from the previous case have to go first, since Top looks only at the uppermost one.
    for (auto* go : DialogObjects()) engine::Destroy(go);
    BackkeyManager::Ins()->ClearDialog();
    engine::Debug::ClearCapture();
    hub.player.TopStage = c.topStage;
    ui.Click(Btn("DungeonBtn"));
    auto* caution = Top<DialogCautionBar>();
    EXPECT_EQ(caution != nullptr, c.caution);
    if (caution) {
      EXPECT_EQ(caution->CautionText->text, "The dungeon opens once your best stage passes 200.");
    }
    EXPECT_EQ(Top<DialogDungeon>() != nullptr, !c.caution);
  }
}

TEST_F(PlayerUiTest, AscensionDotFollowsTheStageThroughStageChanges) {
  // Set before the first frame, so the dot must be right from the start without any stage event.
  // Stages 29 and 30 further down mark the threshold.
  hub.player.Stage = 30;
  StartBars();
  EXPECT_TRUE(UiDriver::Visible(Btn("AscensionBtn/AscensionNotify")));
  auto& stageChanged = hub.StageChanged;
  // An ascension takes the stage back to the start stage and raises the event.
  hub.player.Stage = 1;
  stageChanged.Invoke();
  EXPECT_FALSE(UiDriver::Visible(Btn("AscensionBtn/AscensionNotify")));
  hub.player.Stage = 29;
  stageChanged.Invoke();
  EXPECT_FALSE(UiDriver::Visible(Btn("AscensionBtn/AscensionNotify")));
  hub.player.Stage = 30;
  stageChanged.Invoke();
  EXPECT_TRUE(UiDriver::Visible(Btn("AscensionBtn/AscensionNotify")));
}

TEST_F(PlayerUiTest, QuestDotKeepsItsLayoutStateUntilTheFirstStageChange) {
  auto quest = std::make_unique<QuestData>();
  quest->IsDiapatch = true;
  quest->IsComplete = true;
  // The list takes ownership in the next line. The quest itself does not move in memory, so this
  // pointer stays usable while the entry remains in the list.
  QuestData* done = quest.get();
  hub.player.Quests.push_back(std::move(quest));
  StartBars();
  EXPECT_FALSE(UiDriver::Visible(Btn("QuestBtn/QuestNotify")));
  // The finished quest was there at start, yet the dot waits for this event; unlike the ascension
  // dot, it is not refreshed in the first frame.
  hub.StageChanged.Invoke();
  EXPECT_TRUE(UiDriver::Visible(Btn("QuestBtn/QuestNotify")));
  done->IsComplete = false;
  done->IsDiapatch = false;
  bottom->SetQuestNotify();  // the quest board closed
  EXPECT_FALSE(UiDriver::Visible(Btn("QuestBtn/QuestNotify")));
}

TEST_F(PlayerUiTest, QuestButtonIsNeverLockedAndOpensTheBoard) {
  hub.player.AscensionCount = 0;
  StartBars();
  EXPECT_FALSE(UiDriver::Visible(Btn("QuestBtn/QuestLockObj")));
  ui.Click(Btn("QuestBtn"));
  EXPECT_EQ(DialogNames(), std::vector<std::string>{"DialogQuest"});
  EXPECT_EQ(PlayedCount("se_button_2"), 1);
}

TEST_F(PlayerUiTest, StartSubscribesOnceToTheStageChange) {
  StartBars();
  const size_t subscribed = hub.StageChanged.Count();
  EXPECT_EQ(subscribed, 2u);  // the ascension dot and the quest dot
  engine::Destroy(bottom->gameObject());
  // Both handlers belong to the bar and are dropped as it is destroyed, with no frame in between.
  // A handler left behind would be called for a bar that no longer exists.
  EXPECT_EQ(hub.StageChanged.Count(), 0u);
}

TEST_F(PlayerUiTest, MenuSlidesItsItemsOutOneAfterAnotherAndParksThemWhenClosed) {
  Time::timeScale = 1;
  StartBars();
  ASSERT_EQ(menu->MenusTrf.size(), 3u);
  EXPECT_EQ(MenuYs(), (std::vector<float>{-250, -250, -250})) << "closed in its layout position";

  ui.Click(Btn("MenuBtn"));
  EXPECT_TRUE(bottom->isOpenMenu);
  // With starts at 0, 0.1 and 0.2 s, the items have by now moved for about 0.3, 0.2 and 0.1 s,
  // which gives the falling order of heights.
  RunGame(0.3);
  auto ys = MenuYs();
  EXPECT_GT(ys[0], ys[1]) << "each item starts 0.1 s after the one before";
  EXPECT_GT(ys[1], ys[2]);
  RunGame(0.6);
  ys = MenuYs();
  EXPECT_NEAR(ys[0], 200, 0.01f);
  EXPECT_NEAR(ys[1], 400, 0.01f);
  EXPECT_NEAR(ys[2], 600, 0.01f);

  ui.Click(Btn("MenuBtn"));
  EXPECT_FALSE(bottom->isOpenMenu);
  // Closing has two stages: the items first slide down to 0, and only after a further wait are
  // they put back at -250.
  RunGame(0.8);
  for (float y : MenuYs()) EXPECT_NEAR(y, 0, 0.01f);
  RunGame(0.6);
  EXPECT_EQ(MenuYs(), (std::vector<float>{-250, -250, -250}));
}

TEST_F(PlayerUiTest, TappingMenuWhileItOpensStopsTheOpeningAndCloses) {
  Time::timeScale = 1;
  StartBars();
  ui.Click(Btn("MenuBtn"));
  // At 0.12 s the first two items have started and the third, due at 0.2 s, has not, so the second
  // tap lands in the middle of the opening.
  RunGame(0.12);
  ASSERT_TRUE(menu->cOpenSeq.IsRunning());
  ui.Click(Btn("MenuBtn"));
  EXPECT_FALSE(menu->cOpenSeq.valid());
  EXPECT_TRUE(menu->cCloseSeq.valid());

  float highest = -1000;
  // Follows the third item frame by frame, because an opening sequence still running would lift it
  // towards 600 only for a while, and a check at the end alone could miss that. The starting value
  // of -1000 lies below the parked height of -250.
  for (int frame = 0; frame < 64; ++frame) {
    eng.Step();
    highest = std::max(highest, MenuYs()[2]);
  }
  EXPECT_LT(highest, 1) << "the last item never starts its way out";
  for (float y : MenuYs()) EXPECT_NEAR(y, 0, 0.01f);
  RunGame(1.0);
  EXPECT_EQ(MenuYs(), (std::vector<float>{-250, -250, -250}));

  // The handles alternate: the next tap opens again.
  ui.Click(Btn("MenuBtn"));
  RunGame(1.0);
  EXPECT_NEAR(MenuYs()[2], 600, 0.01f);
}

TEST_F(PlayerUiTest, MenuButtonsOpenTheirScreensAndRankIsSilent) {
  auto platform = std::make_shared<services::FakeGamePlatform>();
  services::Services::Install(std::static_pointer_cast<services::GamePlatformService>(platform));
  Time::timeScale = 1;
  StartBars();
  EXPECT_EQ(UiDriver::Text("Ui Canvas/PlayerMenu/SettingBtn/SettingBtnText"), "Settings");
  EXPECT_EQ(UiDriver::Text("Ui Canvas/PlayerMenu/RankBtn/RankBtnText"), "Ranking");
  EXPECT_EQ(UiDriver::Text("Ui Canvas/PlayerMenu/AttendanceBtn/AttendanceBtnText"), "Attendance");
  ui.Click(Btn("MenuBtn"));
  RunGame(1.0);
  // The tap on the menu button played the button sound, so the list is emptied to count only the
  // taps inside the menu.
  engine::AudioSystem::ClearPlayedSounds();

  ui.Click("Ui Canvas/PlayerMenu/RankBtn");
  EXPECT_EQ(platform->log.Count("ShowLeaderboardUI"), 1);
  EXPECT_EQ(PlayedCount("se_button_2"), 0);
  ui.Click("Ui Canvas/PlayerMenu/SettingBtn");
  EXPECT_EQ(PlayedCount("se_button_2"), 1);
  EXPECT_EQ(DialogNames(), std::vector<std::string>{"DialogSetting"});
  ui.Click("Ui Canvas/Dialog/DialogSetting/Panel/CloseBtn");
  ui.Click("Ui Canvas/PlayerMenu/AttendanceBtn");
  // The count since the clear is 1 for the settings button, 1 for closing and 1 for attendance;
  // the ranking tap added none.
  EXPECT_EQ(PlayedCount("se_button_2"), 3) << "the settings' close button, then the attendance button";
  EXPECT_EQ(DialogNames(), std::vector<std::string>{"DialogAttendance"});
}

}  // namespace
