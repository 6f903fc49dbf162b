/*
 * Checks the notifications scheduled when the app is paused: one for each dispatched, unfinished
 * quest found in the quest table, in list order, then one for the full offline reward. The fixture
 * enters Main, waits for the clock and empties the quest list, so each test adds just the quests
 * it needs. The fake keeps what was scheduled, with delays in seconds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "shell/ShellTestKit.h"
#include "data/clock/TimeManager.h"
#include "data/localisation/LanguageManager.h"
#include "data/tables/CsvData.h"
#include "shell/notify/NotifyManager.h"

namespace {
// A quest of the board; start is minutes before the game clock's now.
void AddQuest(const std::string& id, double startedMinutesAgo, bool dispatched, bool complete) {
  auto quest = std::make_unique<QuestData>();
  quest->Id = id;
  quest->StartTime = TimeManager::Now().AddMinutes(-startedMinutesAgo);
  quest->IsDiapatch = dispatched;
  quest->IsComplete = complete;
  TestStage::Live()->PlayerData.Quests.push_back(std::move(quest));
}

// Taken from the quest table, so the expected delays follow its data.
int QuestMinutes(const std::string& id) { return CsvData::Ins()->QuestChart.Get(id).Time; }

class Notify : public ::testing::Test {
 protected:
  void SetUp() override {
    run.EnterMainDirectly();
    // Once the clock has its (failed, so device) time it stands still within a frame.
    run.RunUntil([] { return TimeManager::Ins()->HasReceivedTime(); });
    // Quests already on the record would add to the counts the tests expect.
    TestStage::Live()->PlayerData.Quests.clear();
  }
  ShellRun run;
};
}  // namespace

TEST_F(Notify, OnlyTheOfflineRewardWithoutADispatch) {
  AddQuest("101", 0, false, false);
  run.engine().SetPaused(true);
  ASSERT_EQ(run.notifications->scheduled.size(), 1u);
  const auto& offline = run.notifications->scheduled[0];
  EXPECT_EQ(offline.title, "Your coffers are full");
  EXPECT_EQ(offline.text, "Gold has piled up at your castle. Come back and collect it!");
  // The limit is in minutes and the delay in seconds, hence the factor of 60.
  EXPECT_DOUBLE_EQ(offline.delaySeconds, PlayerStat::kBaseOfflineRewardLimitMin * 60.0);
  EXPECT_EQ(offline.smallIcon, services::NotificationIcon::Star);
  EXPECT_FLOAT_EQ(offline.accentColor.r, 1);
  EXPECT_FLOAT_EQ(offline.accentColor.g, 235.0f / 255.0f);
  EXPECT_FLOAT_EQ(offline.accentColor.b, 4.0f / 255.0f);
  EXPECT_FLOAT_EQ(offline.accentColor.a, 1);
}

TEST_F(Notify, OnePerRunningDispatchThenTheOfflineOne) {
  AddQuest("101", 4, true, false);
  AddQuest("102", 1, true, true);    // finished, not yet claimed
  AddQuest("104", 100, true, false); // over but not marked complete: a negative delay
  AddQuest("103", 2, false, false);  // on the board only
  AddQuest("no_such_quest", 0, true, false);
  run.engine().SetPaused(true);
  const auto& sent = run.notifications->scheduled;
  // Of five quests only 101 and 104 qualify; the unknown id is passed over without stopping the
  // offline notification.
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].title, "Quest complete!");
  // The quest's length less the time since its start: a length of 10 minutes would give (10 - 4) *
  // 60 = 360 seconds.
  EXPECT_NEAR(sent[0].delaySeconds, (QuestMinutes("101") - 4) * 60.0, 1e-3);
  EXPECT_NEAR(sent[1].delaySeconds, (QuestMinutes("104") - 100) * 60.0, 1e-3);
  EXPECT_LT(sent[1].delaySeconds, 0);
  EXPECT_EQ(sent[2].title, "Your coffers are full");
}

TEST_F(Notify, EachPauseReplacesTheWholeSetInTheLanguageThenInUse) {
  AddQuest("101", 0, true, false);
  run.engine().SetPaused(true);
  run.engine().SetPaused(false);
  LanguageManager::Ins()->currentLanguageType = LanguageManager::LanguageType::Korean;
  TestStage::Live()->PlayerStat.OfflineRewardLimitMin = 300;
  run.engine().SetPaused(true);
  const auto& sent = run.notifications->scheduled;
  // Two and not four: the second pause cancels the first pair before it schedules its own.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].title, "퀘스트 완료!");
  EXPECT_EQ(sent[1].title, "골드가 가득 찼습니다");
  EXPECT_DOUBLE_EQ(sent[1].delaySeconds, 300 * 60.0);
  EXPECT_EQ(run.notifications->log.Count("CancelAll"), 2);
}

TEST_F(Notify, WithoutLoadedRecordsThePendingSetStays) {
  run.engine().SetPaused(true);
  ASSERT_EQ(run.notifications->scheduled.size(), 1u);
  // Without a hub the records are out of reach, and CallNotify must return before CancelAll, or
  // the pending notification would be lost with nothing to replace it.
  StageHub::Install(nullptr);
  NotifyManager::Ins()->CallNotify();
  EXPECT_EQ(run.notifications->scheduled.size(), 1u);
  EXPECT_EQ(run.notifications->log.Count("CancelAll"), 1);
}
