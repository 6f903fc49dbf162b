/*
 * Plays the way into the dungeon through the real buttons: the main scene's Dungeon button, a
 * floor's row, then Enter in the information dialog. StartMainWithTickets stores the player and
 * dungeon records before the main scene starts, and the tests then compare the live records, the
 * stored ones and the active scene. Because a scene load waits for the end of the frame, a second
 * tap can still arrive after an entry has begun; SameFrameTaps reproduces that.
 */
#include <string>
#include <vector>

#include "DungeonTestKit.h"
#include "battle/HeroBase.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "screens/dialog/DialogController.h"
#include "screens/dialog/DialogManager.h"
#include "screens/dungeon/DialogDungeon.h"
#include "screens/dungeon/DialogDungeonInfo.h"
#include "support/ui/UiDriver.h"

namespace {

// Taps buttons one after another inside one frame, where a scene load waits for the frame's end.
class SameFrameTaps : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Button>> taps;
  void Update() override {
    // The list is moved out before any click runs, so a click that queues more taps cannot disturb
    // the loop, and each queued tap fires once.
    const auto now = std::move(taps);
    taps.clear();
    for (const auto& b : now)
      if (b) b->onClick.Invoke();
  }
};

void TapInOneFrame(engine::Engine& eng, std::vector<engine::Ref<engine::Button>> buttons) {
  auto* tapper = engine::GameObject::Create("SameFrameTaps")->AddComponent<SameFrameTaps>();
  tapper->taps = std::move(buttons);
  // One step runs the helper's Update with all the taps, and only then lets a requested scene load
  // take place.
  eng.Step();
}

// Into the dungeon from the main scene's Dungeon button, on the battle's fixture tables.
class DungeonEntryTest : public DungeonTest {
 protected:
  DungeonEntryTest() : ui(eng) {}

  // A player who has passed the opening stage, the dungeon record as given, "Main" started.
  void StartMainWithTickets(int tickets, engine::DateTime chargeStart) {
    PlantPlayer([](PlayerData& p) {
      p.TopStage = ConstantData::DungeonOpenStage + 1;
      p.Gold = 50;
    });
    // Init fills the whole record first, then the two fields under test are replaced. Saving must
    // come before StartMain, so that the scene starts from this record.
    DungeonSaveData d;
    d.Init();
    d.TicketCount = tickets;
    d.TicketChargeStartTime = chargeStart;
    d.Save();
    StartMain();
  }

  // The list from the Dungeon button, then a floor's information from its row.
  void OpenFloor(int index) {
    ui.Click("Ui Canvas/PlayerUi/DungeonBtn");
    eng.Step();
    auto* list = UiDriver::Find("Ui Canvas/Dialog/DialogDungeon/Panel/Scroll/List");
    // The index counts rows from zero while floors count from one: OpenFloor(1) opens floor 2.
    ui.Click(list->children().at(index)->transform()->Find("DispatchBtn")->gameObject());
    eng.Step();
  }
  void TapEnter() { ui.Click("Ui Canvas/Dialog/DialogDungeonInfo/Panel/EnterBtn"); }

  nlohmann::json StoredDungeon() const { return Stored(DungeonSaveData::kSaveKey); }

  UiDriver ui;
};

TEST_F(DungeonEntryTest, EnteringSpendsATicketStoresTheFloorSavesThePlayerAndLoadsTheDungeon) {
  struct Case {
    const char* name;
    int tickets;
    bool clockStarts;  // the recharge clock starts at the entry
  };
  // Both cases plant a clock that started an hour ago. Entering with 5 tickets must replace it
  // with the current time; entering with 3 must leave it untouched.
  const Case cases[] = {{"with 5 tickets the recharge starts now", 5, true},
                        {"with 3 the running recharge goes on", 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::DateTime earlier = engine::DateTime::UtcNow().AddHours(-1);
    StartMainWithTickets(c.tickets, earlier);
    OpenFloor(1);
    ASSERT_EQ(OpenDialogs(), (std::vector<std::string>{"DialogDungeon", "DialogDungeonInfo"}));
    // Changed only in memory: the store still holds the planted 50, so reading 77 back later
    // proves that entering saved the player.
    Stage().PlayerData.Gold = 77;  // kill gold not yet saved
    const engine::DateTime before = TimeManager::Now();
    TapEnter();
    const engine::DateTime after = TimeManager::Now();
    const auto dungeon = StoredDungeon();
    EXPECT_EQ(dungeon["TicketCount"].get<int>(), c.tickets - 1);
    EXPECT_EQ(dungeon["CurDungeonLv"].get<int>(), 2);
    DungeonSaveData stored;
    stored.ReadJson(dungeon);
    if (c.clockStarts) {
      // The new start time must lie between the clock readings taken around the tap; the planted
      // time, an hour older, would fail the lower bound.
      EXPECT_GE(stored.TicketChargeStartTime, before);
      EXPECT_LE(stored.TicketChargeStartTime, after);
    } else {
      EXPECT_EQ(stored.TicketChargeStartTime, earlier);
    }
    EXPECT_EQ(StoredPlayer()["Gold"].get<double>(), 77);
    // The battle is cleared at once; the scene changes behind it.
    EXPECT_TRUE(HeroBase::Heroes.empty());
    EXPECT_TRUE(EnemyBase::Enemies.empty());
    eng.Step();
    ASSERT_EQ(ActiveScene(), "Dungeon");
    ASSERT_NE(DungeonManager::Ins(), nullptr);
    EXPECT_EQ(Dungeon().DungeonData.CurDungeonLv, 2);
    // Compares addresses, so the manager must point at the table's own row for floor 2, not at a
    // copy.
    EXPECT_EQ(Dungeon().Row(), Tables().DungeonChart.Find("2"));
  }
}

TEST_F(DungeonEntryTest, ADoubleTapEntersOnceAndASecondFloorOpenMeanwhileEntersNothing) {
  StartMainWithTickets(5, engine::DateTime::UtcNow());
  OpenFloor(0);
  // Two taps before the scene changes.
  engine::Ref<engine::Button> enter =
      UiDriver::Find("Ui Canvas/Dialog/DialogDungeonInfo/Panel/EnterBtn")->GetComponent<engine::Button>();
  TapInOneFrame(eng, {enter, enter});
  // 5 - 1 = 4; had the second tap counted too, 3 would be left.
  EXPECT_EQ(StoredDungeon()["TicketCount"].get<int>(), 4);
  EXPECT_EQ(ActiveScene(), "Dungeon");

  // Two tickets, so that a second entry could be paid for. With one, the second tap might be
  // refused merely for lack of a ticket and the test would prove nothing.
  StartMainWithTickets(2, engine::DateTime::UtcNow());
  OpenFloor(0);
  DialogManager::Ins()->OpenDungeonInfo(*Tables().DungeonChart.Find("2"));
  ASSERT_EQ(OpenDialogs(), (std::vector<std::string>{"DialogDungeon", "DialogDungeonInfo", "DialogDungeonInfo"}));
  const auto infos = engine::World::FindObjectsOfType<DialogDungeonInfo>();  // in creation order
  ASSERT_EQ(infos.size(), 2u);
  DialogDungeonInfo* lower = infos[0];
  DialogDungeonInfo* upper = infos[1];
  // The upper dialog, for floor 2, is tapped first and wins. If the lower one also entered, the
  // record would show 0 tickets and floor 1 instead of 1 ticket and floor 2.
  TapInOneFrame(eng, {upper->EnterBtn, lower->EnterBtn});
  EXPECT_EQ(StoredDungeon()["TicketCount"].get<int>(), 1);
  EXPECT_EQ(StoredDungeon()["CurDungeonLv"].get<int>(), 2);
  EXPECT_EQ(ActiveScene(), "Dungeon");
  eng.Step();
  EXPECT_EQ(Dungeon().DungeonData.CurDungeonLv, 2);
}

TEST_F(DungeonEntryTest, AnEnterWithNoTicketLeftShowsTheCautionAndStaysInTheBattle) {
  StartMainWithTickets(1, engine::DateTime::UtcNow());
  OpenFloor(0);
  // The information dialog was opened with one ticket in hand, so Enter itself has to check the
  // count again.
  Stage().DungeonData.TicketCount = 0;  // spent since the row was tapped
  TapEnter();
  eng.Step();
  EXPECT_EQ(ActiveScene(), "Main");
  EXPECT_EQ(OpenDialogs().back(), "DialogCautionBar");
  EXPECT_EQ(Stage().DungeonData.TicketCount, 0);
  // A refused entry must not clear the battle, whereas a successful one empties this list at once.
  EXPECT_FALSE(HeroBase::Heroes.empty());
}

}  // namespace
