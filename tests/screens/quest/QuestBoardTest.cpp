/*
 * Drives the quest board and the hero dispatch dialog through taps, then checks the player's quest
 * records, the row texts and the saved data. A test usually puts its own row into the live quest
 * table, gives it to a quest slot with ChangeQuest, opens a dialog and steps the engine. Run
 * writes a dispatched state straight into a quest, so tests about endings and rewards need not go
 * through the dispatch dialog. Durations are measured on the game clock rather than on engine
 * time, because the open board holds the time scale at zero. One test replaces the clock's source
 * with a local HTTP server on its own thread, to catch the dialog while it waits for an answer.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "screens/RewardFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/heroes/HeroIcon.h"
#include "screens/quest/DialogQuest.h"
#include "screens/quest/DialogQuestInfo.h"
#include "screens/quest/QuestBar.h"
#include "screens/quest/QuestInfoIcons.h"
#include "screens/quest/QuestManager.h"
#include "screens/reward/DialogAdReward.h"

using engine::Time;

namespace {

// Sent as the Date header and parsed again for the expected start time, so both sides of that
// check come from one string.
constexpr const char* kServerDate = "Tue, 05 Mar 2030 10:00:00 GMT";

// A loopback time server whose answer waits until the test lets it go.
class GatedTimeServer {
 public:
  // The port is bound before the thread starts, so Url is valid once the constructor returns. The
  // loop at the end waits until the server really listens; otherwise a first request, or a stop
  // from the destructor, could come too early.
  GatedTimeServer() {
    server_.Get("/date", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      // The predicate lets a request through at once when the gate is already open. The 60 second
      // limit keeps the handler thread from hanging for ever if a test never opens it; the answer
      // is then sent anyway.
      gate_.wait_for(lock, std::chrono::seconds(60), [this] { return open_; });
      res.set_header("Date", kServerDate);
      res.set_content("ok", "text/plain");
    });
    // One request per connection, so no idle kept-alive connection holds the server up when it is
    // stopped.
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The order matters. Opening the gate releases a handler that still waits, stop ends the listen
  // loop, and only then can join return. The join also has to finish before the mutex and the
  // condition variable are destroyed.
  ~GatedTimeServer() {
    Open();
    server_.stop();
    thread_.join();
  }
  // The gate never closes again, so every later request is answered without waiting. The second
  // dispatch in the locking test depends on that.
  void Open() {
    {
      // The flag changes under the mutex, so a handler that has just found it false cannot miss
      // the notification before it starts to wait.
      std::lock_guard lock(mutex_);
      open_ = true;
    }
    gate_.notify_all();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/date"; }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable gate_;
  bool open_ = false;
};

class QuestBoardTest : public RewardTest {
 protected:
  // The manager is put into the scene and one frame is stepped before a test body runs. Some tests
  // call ClearQuest on it directly instead of tapping a row.
  QuestBoardTest() {
    quests = engine::GameObject::Create("QuestManager")->AddComponent<QuestManager>();
    eng.Step();
  }
  // Each added id is overwritten with a default row, not removed, so the ids themselves stay in
  // the table after the test.
  ~QuestBoardTest() override {
    for (const auto& id : added) Tables().QuestChart.Set(id, QuestChart{});
  }

  // A quest row of the test's own in the live table.
  const QuestChart& AddQuest(const std::string& id, int lv, int minutes, std::vector<Attr> attrs, int grade = 1,
                             int gradeCount = 0, RewardType type = RewardType::SoulStone, float value = 10) {
    // The number of entries in attrs decides how many hero slots the dispatch dialog shows. With
    // gradeCount left at 0 the quest has no grade requirement. The returned reference is the
    // table's row and can go straight into ChangeQuest.
    QuestChart q;
    q.Id = id;
    q.Lv = lv;
    q.Name = "name_quest_101";
    q.Time = minutes;
    q.NeedGrade = grade;
    q.NeedGradeCount = gradeCount;
    q.NeedAttr = std::move(attrs);
    q.RewardType = type;
    q.RewardValue = value;
    added.push_back(id);
    return Tables().QuestChart.Set(id, q);
  }
  // Looks the quest up afresh on each call. The index is zero-based, is not range-checked, and
  // matches the index given to Row.
  QuestData& Q(size_t i) { return *Player().Quests[i]; }
  // The hero must exist, since the lookup result is used without a check. A grade of 0 means
  // "leave the grade as it is".
  HeroData* Own(const std::string& id, int grade = 0) {
    HeroData* h = Player().FindHero(id);
    h->IsOwn = true;
    if (grade) h->Grade = grade;
    return h;
  }
  // Dispatched at the given number of seconds ago on the game clock, with these heroes.
  void Run(QuestData& q, double secondsAgo, std::vector<std::string> heroes = {}) {
    // Writes the record directly: no requirement is checked and nothing is saved. IsComplete stays
    // false even when the duration has long passed, so noticing the end is left to the code under
    // test. For a ten minute quest, secondsAgo = 597 leaves 3 seconds to run.
    q.IsDiapatch = true;
    q.IsComplete = false;
    q.StartTime = clock->GetCurrentTime().AddSeconds(-secondsAgo);
    q.DispatchHeroes = std::move(heroes);
  }
  // Turns the zero-based quest index into the one-based object name, so Row(0) is QuestBar1.
  std::string Row(int i) const { return "DialogQuest/Panel/QuestBar" + std::to_string(i + 1); }
  // The dialog is read back through its static reference, so the result is null when the dialog
  // did not open.
  DialogQuestInfo* OpenInfo(QuestData& q) {
    DialogManager::Ins()->OpenQuestInfo(&q);
    return DialogQuestInfo::QuestInfo.Get();
  }
  // Returns null for a hero the dialog does not list, which is how a hero held by another quest
  // would show up. Tap does not check for that null.
  static HeroIcon* Listed(DialogQuestInfo* d, const std::string& id) {
    for (const auto& ref : d->HeroIcons)
      if (ref && ref->Data && ref->Data->Id == id) return ref.Get();
    return nullptr;
  }
  // Invokes the listener itself and so goes past the button's interactable state. A tap that must
  // be ignored therefore has to be refused by the dialog's own code.
  static void Tap(HeroIcon* icon) { icon->Btn->onClick.Invoke(); }
  std::set<std::string> BoardIds() {
    std::set<std::string> ids;
    for (const auto& q : Player().Quests) ids.insert(q->Id);
    return ids;
  }

  // Not owned here; the component belongs to its game object in the scene.
  QuestManager* quests = nullptr;
  std::vector<std::string> added;
};

TEST_F(QuestBoardTest, AWaitingRowShowsTheDurationWithTheQuestTimeChangeCutTowardZero) {
  // The percentage is applied to the duration and the change, not the result, loses its fraction.
  // For 25 minutes at -15 % the change is -3.75, cut to -3, which leaves 22; cutting the result
  // 21.25 would give 21.
  struct Case {
    int minutes;
    float questTime;
    std::string text;
  } cases[] = {{60, -10, "Duration: 0 h 54 min"}, {25, -15, "Duration: 0 h 22 min"}, {150, 0, "Duration: 2 h 30 min"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Stat().QuestTime = c.questTime;
    Q(0).ChangeQuest(AddQuest("t" + std::to_string(c.minutes), 1, c.minutes, {Attr::Red}));
    DialogManager::Ins()->OpenQuest();
    EXPECT_EQ(UiDriver::Text(D(Row(0) + "/QuestTimeText")), c.text);
    EXPECT_TRUE(UiDriver::Visible(D(Row(0) + "/DisPatchBtn")));
    EXPECT_FALSE(UiDriver::Visible(D(Row(0) + "/AchieveBtn")));
    EXPECT_FALSE(UiDriver::Visible(D(Row(0) + "/QuestProgressBar")));
    // The argument is true because the board stopped time when it opened. The step afterwards lets
    // the old dialog go before the next case opens a new one.
    Top<DialogQuest>()->CloseDialog(true);
    eng.Step();
  }
}

TEST_F(QuestBoardTest, TheBoardShowsTheQuestLevelItsStarsAndStopsTime) {
  Player().QuestLv = 2;
  Player().ClearQuestCount = 5;
  Q(1).ChangeQuest(*Tables().QuestChart.Find("203"));
  DialogManager::Ins()->OpenQuest();
  auto* board = Top<DialogQuest>();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(Time::timeScale, 0);
  EXPECT_EQ(board->Title->text, "Quest Board");
  EXPECT_EQ(board->QuestPlayerLv->text, "2");
  EXPECT_EQ(board->QuestPlayerLvCount->text, "5/20");
  EXPECT_FLOAT_EQ(board->QuestPlayerLvFill->fillAmount, 0.25f);
  // Checking a lit star next to an unlit one pins the border: this quest has two stars.
  const auto& stars = board->QuestBars[1]->Stars;
  EXPECT_EQ(stars[1]->sprite->name, "Star_On");
  EXPECT_EQ(stars[2]->sprite->name, "Star_Off");
  EXPECT_EQ(UiDriver::Text(D(Row(1) + "/Name")), "Three-Element Drill");
  // Closing by the back key must bring back the player's own game speed, which need not be 1.
  BackkeyManager::Ins()->UseBackkey(true);
  EXPECT_TRUE(DialogObjects().empty());
  EXPECT_FLOAT_EQ(Time::timeScale, Stat().GameSpd);

  // Level 8 is the highest, so the bar is full whatever the count of 37 would give.
  Player().QuestLv = 8;
  Player().ClearQuestCount = 37;
  DialogManager::Ins()->OpenQuest();
  EXPECT_FLOAT_EQ(Top<DialogQuest>()->QuestPlayerLvFill->fillAmount, 1) << "a full bar at the top level";
}

TEST_F(QuestBoardTest, TheDispatchDialogListsOnlyOwnedHeroesThatNoQuestHolds) {
  Own("10006");
  // One hero is held by a running quest and one by a finished, unclaimed quest. Both must drop out
  // of the list, while 10006, just made owned, joins at its end.
  Run(Q(1), 10, {"10002"});
  Q(2).DispatchHeroes = {"10003"};  // a finished quest keeps its heroes until it is claimed
  Q(2).IsDiapatch = Q(2).IsComplete = true;
  auto* info = OpenInfo(Q(0));
  ASSERT_NE(info, nullptr);
  std::vector<std::string> listed;
  for (const auto& icon : info->HeroIcons) listed.push_back(icon->Data->Id);
  EXPECT_EQ(listed, (std::vector<std::string>{"10001", "10004", "10005", "10006"}));
  EXPECT_FLOAT_EQ(Time::timeScale, Stat().GameSpd) << "the dispatch dialog does not stop time";
}

TEST_F(QuestBoardTest, RequirementsNeedAHeroPerAttributeAndEnoughHeroesOfTheGrade) {
  AddQuest("rr", 1, 10, {Attr::Red, Attr::Red}, 3, 1);
  // The quest needs two red heroes and one hero of grade 3 or more, and both rules must hold. The
  // second case fails on grade alone. The third has its grade 3 hero, so the count reads 1/1, but
  // blue leaves the second red unfilled.
  struct Case {
    const char* name;
    std::string a, b;
    int gradeA, gradeB;
    bool met;
  } cases[] = {
      {"red 1 and red 3", "10001", "10010", 1, 3, true},
      {"red 1 and red 2", "10001", "10006", 1, 2, false},
      {"red and blue", "10001", "10003", 1, 3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Own(c.a, c.gradeA);
    Own(c.b, c.gradeB);
    Q(0).ChangeQuest(*Tables().QuestChart.Find("rr"));
    auto* info = OpenInfo(Q(0));
    EXPECT_TRUE(info->GradeIcon->gameObject()->activeSelf());
    EXPECT_EQ(info->GradeIcon->GradeText->text, "3");
    Tap(Listed(info, c.a));
    Tap(Listed(info, c.b));
    EXPECT_EQ(info->DispatchHeroes.size(), 2u);
    EXPECT_EQ(info->fillCondition, c.met);
    // The first hero is red in each case, so the first attribute is ticked even when the whole
    // requirement is not met.
    EXPECT_TRUE(info->AttrIcons[0]->CheckObj->activeSelf());
    EXPECT_EQ(info->AttrIcons[1]->CheckObj->activeSelf(), c.b != "10003");
    EXPECT_EQ(info->GradeIcon->CountText->text, std::string(c.gradeB >= 3 ? "1" : "0") + "/1");
    info->CloseDialog(false);
    eng.Step();
    // Ownership is taken back so the second hero does not carry over into the next case's list.
    Player().FindHero(c.b)->IsOwn = false;
  }
}

TEST_F(QuestBoardTest, PickingFillsTheQuestsSlotsOnlyAndATapOnAPlacedHeroFreesIt) {
  Q(0).ChangeQuest(AddQuest("one", 1, 10, {Attr::Green}));
  auto* info = OpenInfo(Q(0));
  EXPECT_TRUE(info->EmptyIcons[0]->gameObject()->activeSelf());
  EXPECT_FALSE(info->EmptyIcons[1]->gameObject()->activeSelf()) << "one slot per required attribute";
  EXPECT_FALSE(info->GradeIcon->gameObject()->activeSelf()) << "no grade requirement";
  Tap(Listed(info, "10002"));
  EXPECT_EQ(info->EmptyIcons[0]->Data, Player().FindHero("10002"));
  EXPECT_TRUE(Listed(info, "10002")->Dispatched);
  // Grey marks a hero in the list as placed: the blend is 1 while it holds a slot and 0 once it is
  // freed.
  EXPECT_FLOAT_EQ(Listed(info, "10002")->iconImgMat->GetFloat("_GreyscaleBlend"), 1);
  EXPECT_TRUE(info->fillCondition);

  Tap(Listed(info, "10005"));  // every slot is taken: nothing changes
  EXPECT_FALSE(Listed(info, "10005")->Dispatched);
  EXPECT_EQ(info->DispatchHeroes, std::vector<HeroData*>{Player().FindHero("10002")});

  Tap(info->EmptyIcons[0]->icon.Get());  // the hero in its slot
  EXPECT_EQ(info->EmptyIcons[0]->Data, nullptr);
  EXPECT_FALSE(Listed(info, "10002")->Dispatched);
  EXPECT_FLOAT_EQ(Listed(info, "10002")->iconImgMat->GetFloat("_GreyscaleBlend"), 0);
  EXPECT_FALSE(info->fillCondition);
  // A tap in the list works as a toggle, so the same icon first places the hero and then takes it
  // out again.
  Tap(Listed(info, "10005"));
  Tap(Listed(info, "10005"));  // the placed hero in the list
  EXPECT_TRUE(info->DispatchHeroes.empty());
}

TEST_F(QuestBoardTest, DispatchWithUnmetRequirementsOnlyLogs) {
  Q(0).ChangeQuest(AddQuest("blue", 1, 10, {Attr::Blue}));
  auto* info = OpenInfo(Q(0));
  // The red hero is accepted into the slot although the quest wants blue. Requirements are judged
  // on dispatch, not while picking.
  Tap(Listed(info, "10001"));
  ui.Click(D("DialogQuestInfo/Panel/DispatchBtn"));
  // The message is matched as written, so rewording it in the dialog breaks this check.
  EXPECT_TRUE(engine::Debug::CapturedContains("조건을 충족하지 못함."));
  EXPECT_FALSE(Q(0).IsDiapatch);
  EXPECT_EQ(DialogNames(), std::vector<std::string>{"DialogQuestInfo"});
}

TEST_F(QuestBoardTest, ADispatchStartsTheQuestOnTheClockAndTheRowCountsDown) {
  Q(0).ChangeQuest(AddQuest("ten", 1, 10, {Attr::Red}));
  DialogManager::Ins()->OpenQuest();
  ui.Click(D(Row(0) + "/DisPatchBtn"));
  auto* info = DialogQuestInfo::QuestInfo.Get();
  ASSERT_NE(info, nullptr);
  Tap(Listed(info, "10001"));
  ui.Click(D("DialogQuestInfo/Panel/DispatchBtn"));
  EXPECT_TRUE(Q(0).IsDiapatch);
  EXPECT_EQ(Q(0).DispatchHeroes, std::vector<std::string>{"10001"});
  EXPECT_EQ(Q(0).StartTime, clock->ReceivedTime) << "the start is the fresh read of the clock";
  EXPECT_EQ(DialogNames(), std::vector<std::string>{"DialogQuest"});
  // Reads the store back to prove that the dispatch itself saved the player.
  const auto stored = store->Load(PlayerData::kSaveKey);
  ASSERT_TRUE(stored);
  EXPECT_TRUE((*stored)["Quests"][0]["IsDiapatch"].get<bool>());
  EXPECT_TRUE(UiDriver::Visible(D(Row(0) + "/QuestProgressBar")));
  EXPECT_EQ(UiDriver::Text(D(Row(0) + "/QuestProgressBar/QuestProgressText")), "00:10:00");
  // The board keeps the time scale at 0 here, so a countdown driven by scaled time would still
  // read 00:10:00.
  eng.RunFor(30);
  EXPECT_EQ(UiDriver::Text(D(Row(0) + "/QuestProgressBar/QuestProgressText")), "00:09:30") << "time stopped, the clock runs";
}

TEST_F(QuestBoardTest, WhileTheClockIsReadTapsAreIgnoredAndTheHeroesAreCheckedAgainWithTheAnswer) {
  GatedTimeServer server;
  clock->urls = {server.Url()};
  // Longer than the server's own 60 second limit, so the request cannot time out while the gate is
  // still closed.
  clock->requestTimeout = 120;
  Q(0).ChangeQuest(AddQuest("red", 1, 10, {Attr::Red}));
  // A tracked reference rather than a raw pointer, because a successful dispatch destroys the
  // dialog and the test then asks whether it is gone.
  const engine::Ref<DialogQuestInfo> info = OpenInfo(Q(0));
  Tap(Listed(info.Get(), "10001"));
  ui.Click(D("DialogQuestInfo/Panel/DispatchBtn"));
  eng.RunFor(0.5);
  ASSERT_TRUE(info->IsLocked()) << "the server has not answered";
  EXPECT_FALSE(UiDriver::Interactable(D("DialogQuestInfo/Panel/DispatchBtn")));
  Tap(Listed(info.Get(), "10001"));
  Tap(info->EmptyIcons[0]->icon.Get());
  EXPECT_EQ(info->EmptyIcons[0]->Data, Player().FindHero("10001")) << "taps change nothing while locked";

  // Meanwhile the hero goes on another quest.
  Run(Q(1), 0, {"10001"});
  server.Open();
  // The answer arrives over a real socket, so engine frames alternate with short real sleeps. The
  // loop ends when the dialog unlocks or disappears, and a wall-clock deadline stops it if neither
  // happens.
  auto settle = [&] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (info && info->IsLocked() && std::chrono::steady_clock::now() < deadline) {
      eng.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  };
  settle();
  ASSERT_TRUE(info);
  ASSERT_FALSE(info->IsLocked());
  EXPECT_FALSE(Q(0).IsDiapatch) << "the hero is no longer free";
  EXPECT_EQ(DialogNames(), std::vector<std::string>{"DialogQuestInfo"});

  // Clearing the list is enough to free the hero; the other quest may stay dispatched.
  Q(1).DispatchHeroes.clear();
  ui.Click(D("DialogQuestInfo/Panel/DispatchBtn"));
  settle();
  ASSERT_TRUE(Q(0).IsDiapatch);
  // The start comes from the server's header, not from the local time of the machine.
  EXPECT_EQ(Q(0).StartTime, *engine::DateTime::ParseHttpDate(kServerDate));
  EXPECT_FALSE(info) << "closed after the dispatch";
}

TEST_F(QuestBoardTest, AQuestEndingWhileTheBoardIsOpenTurnsItsRowToAchieve) {
  Q(0).ChangeQuest(AddQuest("ten", 1, 10, {Attr::Red}));
  // 597 of 600 seconds are gone. After 2.5 seconds half a second is left and the row still counts
  // down; one more second takes the quest past its end.
  Run(Q(0), 10 * 60 - 3, {"10001"});
  DialogManager::Ins()->OpenQuest();
  EXPECT_TRUE(UiDriver::Visible(D(Row(0) + "/QuestProgressBar")));
  eng.RunFor(2.5);
  EXPECT_FALSE(UiDriver::Visible(D(Row(0) + "/AchieveBtn")));
  eng.RunFor(1.0);
  EXPECT_TRUE(Q(0).IsComplete);
  EXPECT_TRUE(UiDriver::Visible(D(Row(0) + "/AchieveBtn")));
  EXPECT_FALSE(UiDriver::Visible(D(Row(0) + "/QuestProgressBar")));
}

TEST_F(QuestBoardTest, AchieveOpensTheRewardReplacesTheQuestAndFreesItsHeroes) {
  Stat().QuestReward = 50;
  // A reward of 15 with 50 % on top is 22.5, which rounds to the even 22.
  Q(0).ChangeQuest(AddQuest("fifteen", 1, 10, {Attr::Red}, 1, 0, RewardType::SoulStone, 15));
  Run(Q(0), 3600, {"10001"});
  const auto before = BoardIds();
  DialogManager::Ins()->OpenQuest();
  // This tap already replaces the quest and raises both counters. The soul stones follow later,
  // when the reward dialog is claimed.
  ui.Click(D(Row(0) + "/AchieveBtn"));
  EXPECT_EQ(DialogNames(), (std::vector<std::string>{"DialogQuest", "DialogAdReward"}));
  EXPECT_EQ(Top<DialogAdReward>()->RewardDesc->text, "Soul Stones 22");
  EXPECT_FALSE(Q(0).IsDiapatch);
  EXPECT_TRUE(Q(0).DispatchHeroes.empty());
  EXPECT_EQ(before.count(Q(0).Id), 0u) << "a quest the board did not hold";
  EXPECT_EQ(Player().ClearQuestCount, 1);
  EXPECT_EQ(Player().TotalClearQuestCount, 1);
  EXPECT_TRUE(UiDriver::Visible(D(Row(0) + "/DisPatchBtn")));
  EXPECT_EQ(Player().SoulStone, 0) << "paid in the reward dialog";
  ui.Click(D("DialogAdReward/Panel/GetBtn"));
  EXPECT_EQ(Player().SoulStone, 22);

  // A row whose quest has not finished by the clock pays nothing, whatever it shows.
  Run(Q(1), 10);
  // Called on the manager directly, so the refusal does not depend on which button the row shows.
  quests->ClearQuest(&Q(1));
  EXPECT_TRUE(Q(1).IsDiapatch);
  EXPECT_EQ(Player().ClearQuestCount, 1);
}

TEST_F(QuestBoardTest, TheQuestLevelRisesAtItsThresholdAndStopsAtEight) {
  // A clear counts when the quest's level is not below the player's; the count then restarts at 0
  // on a level-up. From level 1, 4 + 1 reaches 5 and gives level 2. At level 7, 148 + 1 stays
  // short of 150 while 149 + 1 reaches it. At level 8 the count just goes on, 400 to 401.
  struct Case {
    const char* name;
    int lv, count, questLv;
    int lvAfter, countAfter;
  } cases[] = {
      {"fifth counted clear of level 1", 1, 4, 1, 2, 0},
      {"a lower quest counts nothing", 2, 4, 1, 2, 4},
      {"level 7 needs 150", 7, 148, 7, 7, 149},
      {"level 7 at 150", 7, 149, 7, 8, 0},
      {"level 8 is the top", 8, 400, 8, 8, 401},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Player().QuestLv = c.lv;
    Player().ClearQuestCount = c.count;
    Q(0).ChangeQuest(AddQuest("lv" + std::to_string(c.questLv), c.questLv, 10, {Attr::Red}));
    Run(Q(0), 3600);
    // A copy, because ClearQuest replaces the quest inside the same record.
    const std::string old = Q(0).Id;
    quests->ClearQuest(&Q(0));
    EXPECT_EQ(Player().QuestLv, c.lvAfter);
    EXPECT_EQ(Player().ClearQuestCount, c.countAfter);
    EXPECT_FALSE(Q(0).IsDiapatch) << "replaced also at the top level";
    EXPECT_NE(Q(0).Id, old);
    // Each clear opens a reward dialog. It is closed unclaimed so the next case starts with none
    // open.
    for (auto* go : DialogObjects()) go->GetComponent<DialogController>()->CloseDialog(false);
    eng.Step();
  }
}

TEST_F(QuestBoardTest, ARefreshReplacesOnlyWaitingQuestsAndThenWaitsThreeMinutes) {
  Run(Q(0), 60, {"10001"});
  Run(Q(2), 3600, {"10002"});
  Q(2).IsComplete = true;
  const std::string running = Q(0).Id, complete = Q(2).Id, waiting = Q(1).Id;
  // 200 seconds is past the three minute wait, so the button must be ready when the board opens.
  Player().QuestResetStartTime = clock->GetCurrentTime().AddSeconds(-200);
  DialogManager::Ins()->OpenQuest();
  EXPECT_TRUE(UiDriver::Interactable(D("DialogQuest/Panel/ResetBtn")));
  EXPECT_FALSE(UiDriver::Visible(D("DialogQuest/Panel/ResetBtn/ResetBtnTimeText")));
  ui.Click(D("DialogQuest/Panel/ResetBtn"));
  eng.Step();
  EXPECT_EQ(Q(0).Id, running);
  EXPECT_EQ(Q(2).Id, complete);
  EXPECT_NE(Q(1).Id, waiting);
  EXPECT_NE(Q(1).Id, running);
  EXPECT_NE(Q(1).Id, complete);
  EXPECT_LE(Tables().QuestChart.Find(Q(1).Id)->Lv, Player().QuestLv);
  EXPECT_EQ(Time::timeScale, 0);
  EXPECT_FALSE(UiDriver::Interactable(D("DialogQuest/Panel/ResetBtn")));

  // Moves the clock to exactly 30 seconds after the refresh, subtracting what the frames in
  // between already used. Of 180 seconds, 150 remain, shown as 02:30; the later move of 150 ends
  // the wait.
  MoveClock(30 - (clock->GetCurrentTime() - Player().QuestResetStartTime));
  eng.Step();
  EXPECT_EQ(UiDriver::Text(D("DialogQuest/Panel/ResetBtn/ResetBtnTimeText")), "02:30");
  MoveClock(150);
  eng.Step();
  EXPECT_TRUE(UiDriver::Interactable(D("DialogQuest/Panel/ResetBtn")));
}

}  // namespace
