/*
 * Checks when the app stores the time the player went away, how the back key leads to quitting,
 * and which managers survive scene changes. A pause, an engine shutdown and the destruction of the
 * game manager each save the record with a fresh OfflineStartTime, provided Main is active and its
 * records are loaded. The tests read that time from the store and not from the live record, so a
 * stamp that was never saved fails them.
 */
#include <gtest/gtest.h>

#include "shell/ShellTestKit.h"
#include "data/clock/TimeManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "screens/dialog/DialogConfirmAndCancel.h"
#include "shell/ads/PrimaryAdsManager.h"
#include "shell/lifecycle/GameManager.h"
#include "shell/scene/MySceneManager.h"
#include "shell/store/IAPManager.h"

namespace {
// Empty both when no record is stored and when its time cannot be read, so tests check it before
// they dereference it.
std::optional<engine::DateTime> StoredOfflineTime(const ShellRun& run) {
  auto stored = run.StoredPlayer();
  if (!stored) return std::nullopt;
  return engine::DateTime::FromJson((*stored)["OfflineStartTime"]);
}

template <typename T>
size_t Count() {
  return engine::FindObjectsOfType<T>().size();
}
}  // namespace

TEST(Lifecycle, PauseInMainStampsTheOfflineTimeAndRestoreChangesNothing) {
  ShellRun run;
  run.EnterMainDirectly();
  // Waits first, so that the arrival of the clock's time cannot fall between the reading below and
  // the stamp.
  run.RunUntil([] { return TimeManager::Ins()->HasReceivedTime(); });
  // No frame runs between this reading and the pause, so the two times can be compared for exact
  // equality.
  const engine::DateTime clock = TimeManager::Now();
  run.engine().SetPaused(true);
  ASSERT_TRUE(StoredOfflineTime(run));
  EXPECT_EQ(*StoredOfflineTime(run), clock);
  // Counted after the pause's own save; neither the paused second nor the restore may add another.
  const int saves = run.store->saveCount();
  run.Run(1);
  run.engine().SetPaused(false);
  run.Run(1);
  EXPECT_EQ(run.store->saveCount(), saves);
}

TEST(Lifecycle, PauseOrQuitOutsideMainStoresNoOfflineTime) {
  ShellRun run;
  run.StartTitle();
  run.Run(1);
  run.engine().SetPaused(true);
  EXPECT_FALSE(run.StoredPlayer());
  engine::SceneManager::LoadScene("Dungeon");
  run.Step();
  run.engine().SetPaused(true);
  run.engine().Shutdown();
  EXPECT_FALSE(run.StoredPlayer());
}

TEST(Lifecycle, APauseBeforeTheRecordsAreLoadedSavesNothing) {
  ShellRun run;
  // Must be off before Main is entered, as the stage reads it in its first frame.
  TestStage::loadOnStart = false;
  run.EnterMainDirectly();
  // Drops what the start-up logged, so the error count covers only the pause and the shutdown.
  engine::Debug::ClearCapture();
  run.engine().SetPaused(true);
  run.engine().Shutdown();
  EXPECT_FALSE(run.StoredPlayer());
  EXPECT_EQ(engine::Debug::CountCaptured(engine::LogLevel::Error), 0);
}

TEST(Lifecycle, TheQuitPathStampsTheOfflineTimeWhileTheRecordsLive) {
  auto store = std::make_shared<engine::MemorySaveStore>();
  engine::DateTime clock;
  {
    ShellRun run(store);
    run.EnterMainDirectly();
    run.RunUntil([] { return TimeManager::Ins()->HasReceivedTime(); });
    clock = TimeManager::Now();
    // Shut down by hand, so the store and the notifications can be checked while the run object
    // still exists.
    run.engine().Shutdown();
    ASSERT_TRUE(StoredOfflineTime(run));
    EXPECT_EQ(*StoredOfflineTime(run), clock);
    EXPECT_EQ(run.notifications->scheduled.size(), 1u);  // the offline reward's
  }
  // The block has ended the first run, because two runs would install into the same global state;
  // only the store is carried over.
  ShellRun next(store);
  next.EnterMainDirectly();
  EXPECT_EQ(TestStage::Live()->PlayerData.OfflineStartTime, clock);
}

TEST(Lifecycle, DestroyingTheGameManagerInMainStampsTheOfflineTime) {
  ShellRun run;
  run.EnterMainDirectly();
  run.RunUntil([] { return TimeManager::Ins()->HasReceivedTime(); });
  // Lets the clock move past any earlier stamp; the ASSERT_NE then proves that the stored time is
  // not already the expected one.
  run.Run(1);
  const engine::DateTime clock = TimeManager::Now();
  ASSERT_NE(StoredOfflineTime(run), clock);
  // No frame is stepped before the check, so the save must happen within this call.
  engine::Destroy(GameManager::Ins()->gameObject());
  EXPECT_EQ(StoredOfflineTime(run), clock);
}

TEST(Lifecycle, BackKeyOpensTheQuitQuestionOnlyInMain) {
  struct Case {
    const char* scene;
    int questions;
  };
  for (const Case& c : {Case{"Title", 0}, Case{"Dungeon", 0}, Case{"Main", 1}}) {
    SCOPED_TRACE(c.scene);
    ShellRun run;
    run.EnterMainDirectly();
    // The Title case has been through Main as well, so the active scene is what differs between
    // the cases.
    if (std::string(c.scene) != "Main") {
      engine::SceneManager::LoadScene(c.scene);
      run.Step();
    }
    engine::Input::InjectKey(engine::KeyCode::Escape);
    run.Step();
    // The question opens within the first frame; a second frame would reveal another one opened by
    // the same key press.
    run.Step();
    EXPECT_EQ(ShellRun::ConfirmDialogs(), c.questions);
  }
}

TEST(Lifecycle, ConfirmingTheQuitQuestionSchedulesSavesAndQuits) {
  ShellRun run;
  run.EnterMainDirectly();
  engine::Input::InjectKey(engine::KeyCode::Escape);
  run.Step();
  auto* question = engine::FindObjectOfType<DialogConfirmAndCancel>();
  ASSERT_NE(question, nullptr);
  const int saves = run.store->saveCount();
  question->ConfirmBtn->onClick.Invoke();
  EXPECT_EQ(run.notifications->log.Count("CancelAll"), 1);
  EXPECT_EQ(run.notifications->scheduled.size(), 1u);
  EXPECT_GT(run.store->saveCount(), saves);
  // Quitting is only requested at this point; the engine lives on until the run is destroyed.
  EXPECT_TRUE(engine::Application::quitRequested());
}

TEST(Lifecycle, KeptManagersExistOncePerRunAcrossSceneChanges) {
  ShellRun run;
  run.TapToMain();
  // Kept for the comparison at the end: a count of one alone would not show that a manager had
  // been replaced.
  const auto* scenes = MySceneManager::Ins();
  auto* game = GameManager::Ins();
  for (const char* scene : {"Dungeon", "Main"}) {
    MySceneManager::Ins()->ChangeScene(scene);
    run.RunUntil([&] { return engine::SceneManager::GetActiveScene().name == scene; });
  }
  // A copy placed in another scene is removed as it wakes.
  engine::GameObject::Create("IAPManager")->AddComponent<IAPManager>();
  game->RestartGame();
  run.Step();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Title");
  EXPECT_EQ(Count<TimeManager>(), 1u);
  EXPECT_EQ(Count<MySceneManager>(), 1u);
  EXPECT_EQ(Count<GameManager>(), 1u);
  EXPECT_EQ(Count<PrimaryAdsManager>(), 1u);
  EXPECT_EQ(Count<IAPManager>(), 1u);
  EXPECT_EQ(MySceneManager::Ins(), scenes);
  EXPECT_EQ(GameManager::Ins(), game);
}

TEST(Lifecycle, OfflineRewardFlagStartsFalseAndLivesForTheRun) {
  ShellRun run;
  run.EnterMainDirectly();
  EXPECT_FALSE(GameManager::Ins()->OpenedOfflineReward);
  GameManager::Ins()->OpenedOfflineReward = true;
  engine::SceneManager::LoadScene("Dungeon");
  run.Step();
  engine::SceneManager::LoadScene("Main");
  run.Step();
  EXPECT_TRUE(GameManager::OfflineRewardOpened());
}
