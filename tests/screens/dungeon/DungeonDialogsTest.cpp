/*
 * Tests the dungeon list with its ticket countdown and the floor information opened from it. A
 * test writes tickets and a recharge start into the live record, opens the list and reads the
 * labels back by path. A ticket takes three hours (10800 s) to recharge and recharging stops at
 * five. The record has to be set before the list is opened, while later clock changes are picked
 * up by the open list at its next tick.
 */
#include <string>
#include <vector>

#include "data/records/DungeonSaveData.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "screens/RewardFixture.h"
#include "screens/dungeon/DialogDungeon.h"

namespace {

// The dungeon list and a floor's information on the shipped tables, in English, over the live
// dungeon record of the stage manager, with the game clock moved by hand. Time runs at scale 1,
// so a second of the dialogs' countdown is a second of the clock.
class DungeonDialogsTest : public RewardTest {
 protected:
  DungeonDialogsTest() { engine::Time::timeScale = 1; }

  DungeonSaveData& Dungeon() { return stage->DungeonData; }
  // Tickets left, the recharge started secondsAgo on the game clock.
  void SetTickets(int count, double secondsAgo) {
    Dungeon().Load();
    Dungeon().TicketCount = count;
    Dungeon().TicketChargeStartTime = TimeManager::Now().AddSeconds(-secondsAgo);
    Dungeon().Save();
  }
  std::string Tickets() const { return UiDriver::Text(D("DialogDungeon/Panel/Tickets/DungeonTicketText")); }
  // Rows are counted from 0, so row 1 is the second floor.
  engine::GameObject* Row(int i) const {
    auto* list = UiDriver::Find(D("DialogDungeon/Panel/Scroll/List"));
    return list->children().at(i);
  }
  // A missing part is recorded as a failure and null is returned, because a fatal assertion cannot
  // be used in a function that returns a value. RowText turns that null into an empty string, so
  // the caller's comparison fails without a crash.
  engine::GameObject* RowPart(int i, const std::string& name) const {
    engine::Transform* part = Row(i)->transform()->Find(name);
    EXPECT_NE(part, nullptr) << name;
    return part ? part->gameObject() : nullptr;
  }
  std::string RowText(int i, const std::string& name) const {
    auto* go = RowPart(i, name);
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : std::string();
  }
};

TEST_F(DungeonDialogsTest, TheListShowsEveryFloorAndTheTicketsWithTheTimeToTheNext) {
  struct Case {
    const char* name;
    int count;
    double secondsAgo;
    const char* text;
  };
  // The time shown is 10800 s less the seconds used: 53 s leaves 10747 s, or 02:59:07. With 7200.4
  // s used, 3599.6 s remain and are rounded up to 01:00:00. A full count shows no time, however
  // old the start is.
  const Case cases[] = {
      {"full: no countdown", 5, 4000, "5 / 5"},
      {"one spent a second ago", 4, 1, "4 / 5 (02:59:59)"},
      {"53 s into the period", 3, 53, "3 / 5 (02:59:07)"},
      {"two hours in", 0, 7200.4, "0 / 5 (01:00:00)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetTickets(c.count, c.secondsAgo);
    // Kept to show that opening the list leaves the time scale as it was.
    const float scale = engine::Time::timeScale;
    DialogManager::Ins()->OpenDungeon();
    EXPECT_EQ(Tickets(), c.text);
    EXPECT_EQ(UiDriver::Text(D("DialogDungeon/Panel/TitleText")), "Dungeon");
    // Must hold before rows 0 and 9 are read below.
    ASSERT_EQ(UiDriver::Find(D("DialogDungeon/Panel/Scroll/List"))->children().size(), Tables().DungeonChart.size());
    EXPECT_EQ(Tables().DungeonChart.size(), 10u);
    EXPECT_EQ(RowText(0, "FloorText"), "Basement 1F");
    EXPECT_EQ(RowText(9, "FloorText"), "Basement 10F");
    EXPECT_EQ(RowText(0, "NameText"), "Crimson Golem");
    EXPECT_EQ(RowPart(0, "EnemyBg/EnemyImg")->GetComponent<engine::Image>()->sprite->name, "Dungeon_Boss_1");
    EXPECT_EQ(RowText(0, "DispatchBtn/DispatchBtnText"), "Dispatch");
    // Shown with the back key, time running.
    EXPECT_EQ(engine::Time::timeScale, scale);
    // Each case opens a new list, so this one has to go first or the path lookups would find two.
    BackkeyManager::Ins()->UseBackkey(true);
    eng.Step();
    EXPECT_TRUE(DialogNames().empty());
  }
}

TEST_F(DungeonDialogsTest, ARechargeThatCompletesWhileTheListIsOpenCountsOnAndStopsAtTheMaximum) {
  // Leaves 2.4 s of the period, which the label rounds to 2.
  SetTickets(3, 3 * 3600 - 2.4);
  DialogManager::Ins()->OpenDungeon();
  std::vector<std::string> shown{Tickets()};
  // Shifts the readings half a second away from the ticks, so that each of them falls clearly
  // between two updates.
  eng.RunFor(0.5);
  for (int s = 0; s < 3; ++s) {
    eng.RunFor(1);
    shown.push_back(Tickets());
  }
  // At the third tick the ticket has been due for 0.6 s. The count rises and a new period is
  // already one second in, hence 02:59:59 and not 03:00:00.
  const std::vector<std::string> expected{"3 / 5 (00:00:02)", "3 / 5 (00:00:01)", "3 / 5 (00:00:00)",
                                          "4 / 5 (02:59:59)"};
  EXPECT_EQ(shown, expected);
  // The ticket is in the stored record, and the next period counts from the remainder.
  EXPECT_EQ(store->Load(DungeonSaveData::kSaveKey)->at("TicketCount").get<int>(), 4);
  // One second was carried over at the third tick and half a second has passed since.
  EXPECT_NEAR(TimeManager::Now() - Dungeon().TicketChargeStartTime, 1.5, 0.1);

  // The last ticket: the countdown ends at 5 / 5 and stays there.
  MoveClock(3 * 3600 - 3);
  eng.RunFor(1);
  EXPECT_EQ(Tickets(), "4 / 5 (00:00:01)");
  eng.RunFor(1);
  EXPECT_EQ(Tickets(), "5 / 5");
  EXPECT_EQ(Dungeon().TicketCount, 5);
  // More than a whole period passes, yet no sixth ticket appears.
  MoveClock(4 * 3600);
  eng.RunFor(2);
  EXPECT_EQ(Tickets(), "5 / 5");
  EXPECT_EQ(Dungeon().TicketCount, 5);
}

TEST_F(DungeonDialogsTest, AFloorShowsItsBossAndBaseRewardOverTheListAndNeedsATicket) {
  SetTickets(0, 10);
  DialogManager::Ins()->OpenDungeon();
  eng.Step();
  // Without a ticket the click opens the caution bar in place of the floor's information, and the
  // list stays underneath.
  ui.Click(RowPart(1, "DispatchBtn"));
  eng.Step();
  EXPECT_EQ(DialogNames(), (std::vector<std::string>{"DialogDungeon", "DialogCautionBar"}));
  EXPECT_EQ(UiDriver::Text(D("DialogCautionBar")), "Not enough dungeon tickets.");

  for (auto* d : DialogObjects()) d->GetComponent<DialogController>()->CloseDialog(false);
  eng.Step();
  // Set while no list is open; the list opened next starts from the two tickets.
  SetTickets(2, 10);
  DialogManager::Ins()->OpenDungeon();
  eng.Step();
  ui.Click(RowPart(1, "DispatchBtn"));
  eng.Step();
  ASSERT_EQ(DialogNames(), (std::vector<std::string>{"DialogDungeon", "DialogDungeonInfo"}));
  const std::string info = "DialogDungeonInfo/Panel/";
  // Name and picture both carry the number 2 for row 1, so the dialog received the floor that was
  // clicked and not the first one.
  EXPECT_EQ(UiDriver::Text(D(info + "NameText")), LanguageManager::Ins()->SetString("name_dungeon_2"));
  EXPECT_EQ(UiDriver::SpriteName(D(info + "EnemyBg/EnemyImg")), "Dungeon_Boss_2");
  // Floor 2 pays 150 soul stones and 35 enchant stones before the time bonus.
  EXPECT_EQ(UiDriver::Text(D(info + "RewardIcon1/Amount")), "150");
  EXPECT_EQ(UiDriver::Text(D(info + "RewardIcon2/Amount")), "35");
  EXPECT_EQ(UiDriver::SpriteName(D(info + "RewardIcon1/IconImg")), "SoulStone");
  EXPECT_EQ(UiDriver::SpriteName(D(info + "RewardIcon2/IconImg")), "EnchantStone");
  EXPECT_EQ(UiDriver::Text(D(info + "EnterBtn")), "Enter");
  EXPECT_EQ(engine::Time::timeScale, 1);
  BackkeyManager::Ins()->UseBackkey(true);
  eng.Step();
  // The back key takes away only the information and returns to the list.
  EXPECT_EQ(DialogNames(), std::vector<std::string>{"DialogDungeon"});
}

}  // namespace
