/*
 * Times the title screen from its first frame to the change to "Main": the music, the sign-in, the
 * update check, the prompt, the tap and the loading cover. Time here is game time moved on by the
 * run's steps, so moments can be checked to within a frame or two. Taps go to the back panel
 * button, and they count only once the prompt is showing.
 */
#include <gtest/gtest.h>

#include "shell/ShellTestKit.h"
#include "data/tables/CsvData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "shell/title/StartManager.h"
#include "support/ui/UiDriver.h"

namespace {
constexpr double kFrame = 1.0 / 64;
constexpr const char* kPrompt = "Ui Canvas/TouchToStartText";
constexpr const char* kPanel = "Ui Canvas/BackPanelBtn";

bool PromptShown() { return UiDriver::TryFind(kPrompt)->activeInHierarchy(); }
// This text is filled in when the change to "Main" is asked for, so the first non-empty value
// marks that moment.
bool LoadingTextSet() { return !UiDriver::Text("MySceneManager/FadeImg/Loading/LoadingDescText").empty(); }

// Game seconds from the title's first frame until pred first holds.
double TimeUntil(ShellRun& run, const std::function<bool()>& pred) {
  // One step comes first so that time is measured from the title's first frame. A condition that
  // already holds there gives 0.
  run.Step();
  const double first = engine::Time::time;
  run.RunUntil(pred, 10);
  return engine::Time::time - first;
}
}  // namespace

TEST(Title, MilestonesFollowTheTitleSequence) {
  struct Case {
    const char* name;
    std::function<bool(ShellRun&)> reached;
    double at;
  };
  const Case cases[] = {
      {"title music", [](ShellRun&) { return ShellRun::PlayedCount("promotion_005") > 0; }, 0.5},
      {"sign-in", [](ShellRun& r) { return r.platform->log.Count("Authenticate CanPromptAlways") > 0; }, 2.0},
      {"update check", [](ShellRun& r) { return r.update->log.Count("RequestUpdateInfo") > 0; }, 3.0},
      {"prompt", [](ShellRun&) { return PromptShown(); }, 3.0},
  };
  // A fresh run for each milestone, so each is timed from its own first frame.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShellRun run;
    run.StartTitle();
    const double t = TimeUntil(run, [&] { return c.reached(run); });
    // A milestone may not come early and may be at most one frame late: sign-in passes from 2.0 to
    // 2.015625 s. The 1e-9 absorbs rounding in the summed frame times.
    EXPECT_GE(t, c.at - 1e-9);
    EXPECT_LE(t, c.at + kFrame + 1e-9);
  }
}

TEST(Title, StartKeepsTheScreenAwakeAndFadesThePictureIn) {
  ShellRun run;
  run.StartTitle();
  run.Step();
  EXPECT_EQ(engine::Device::sleepTimeout(), engine::Device::NeverSleep);
  auto* bg = UiDriver::Find("TitleBg")->GetComponent<engine::SpriteRenderer>();
  EXPECT_FLOAT_EQ(bg->color.a, 0);
  // The picture must be partly visible at 0.75 s and fully visible at 1.75 s, which tells a fade
  // from a sudden switch.
  run.Run(0.75);
  EXPECT_GT(bg->color.a, 0.05f);
  EXPECT_LT(bg->color.a, 0.95f);
  run.Run(1.0);
  EXPECT_FLOAT_EQ(bg->color.a, 1);
}

TEST(Title, ATapBeforeThePromptStartsNothing) {
  ShellRun run;
  run.StartTitle();
  // Just short of the prompt, which comes at 3 s.
  run.Run(2.9);
  ASSERT_FALSE(PromptShown());
  run.Tap(kPanel);
  // Runs well past the prompt, so an early tap that was remembered would show up as a sound or a
  // scene change.
  run.Run(6);
  EXPECT_EQ(ShellRun::PlayedCount("se_button_2"), 0);
  EXPECT_TRUE(run.loadedScenes.empty() || run.loadedScenes == std::vector<std::string>{"Title"});
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Title");
}

TEST(Title, TwoQuickTapsPlayOneSoundAndChangeTheSceneOnce) {
  ShellRun run;
  run.StartTitle();
  run.RunUntil(PromptShown);
  run.Tap(kPanel);
  // No wait between the taps: the second lands while the first is still being carried out and must
  // be ignored.
  run.Tap(kPanel);
  run.Run(10);
  EXPECT_EQ(ShellRun::PlayedCount("se_button_2"), 1);
  int mainLoads = 0;
  // The comparison adds 1 for each load of "Main" and 0 for the others.
  for (const auto& s : run.loadedScenes) mainLoads += s == "Main";
  EXPECT_EQ(mainLoads, 1);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Main");
}

TEST(Title, MainIsAskedFor1Point5SecondsAfterTheTapWhileTheMusicStillFades) {
  ShellRun run;
  run.StartTitle();
  run.RunUntil(PromptShown);
  run.Tap(kPanel);
  const double tapped = engine::Time::time;
  // The prompt disappears with the tap itself, before any further frame runs.
  EXPECT_FALSE(PromptShown());
  // The tables are not loaded yet: the loading text's lookup is the run's first.
  EXPECT_EQ(engine::FindObjectOfType<CsvData>(), nullptr);
  run.RunUntil(LoadingTextSet);
  EXPECT_NEAR(engine::Time::time - tapped, 1.5, 2 * kFrame);
  EXPECT_NE(engine::FindObjectOfType<CsvData>(), nullptr);
  EXPECT_GT(CsvData::Ins()->StringChart.size(), 0u);
  EXPECT_EQ(UiDriver::Text("MySceneManager/FadeImg/Loading/LoadingDescText"), "Loading...");
  // A volume between 0.1 and 0.4 shows that the music is well into its fade but not silent, so the
  // scene change does not wait for the fade to end.
  const float volume = ShellRun::SoundSources()[0]->volume;
  EXPECT_GT(volume, 0.1f);
  EXPECT_LT(volume, 0.4f);
}

TEST(Title, UpdateCheckRunsAnImmediateUpdateOrEndsQuietlyWithoutNetwork) {
  for (bool online : {true, false}) {
    SCOPED_TRACE(online ? "online" : "offline");
    ShellRun run;
    run.update->script.infoSucceeds = online;
    run.TapToMain();
    EXPECT_EQ(run.update->log.Count("RequestUpdateInfo"), 1);
    // Both runs ask once, but only a successful answer starts an update. Both must still reach
    // "Main", so a failed check cannot hold up the game.
    EXPECT_EQ(run.update->log.Count("StartUpdate immediate allowAssetPackDeletion=0"), online ? 1 : 0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Main");
  }
}

TEST(Title, AScriptedRunTapsThePromptAsSoonAsItShows) {
  ShellRun run;
  // No tap is sent in this test. The button sound at 3.0 s, when the prompt appears, can only come
  // from the title tapping for itself.
  StartManager::scriptedRun = true;
  run.StartTitle();
  const double t = TimeUntil(run, [] { return ShellRun::PlayedCount("se_button_2") > 0; });
  EXPECT_NEAR(t, 3.0, kFrame);
  run.RunUntil([] { return engine::SceneManager::GetActiveScene().name == "Main"; });
}
