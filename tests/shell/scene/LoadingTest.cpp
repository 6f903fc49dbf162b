/*
 * Checks the cover that hides a scene change: how its percentage climbs, when it blocks input and
 * how it fades away after a load. Loads are started through MySceneManager, through a language
 * change or directly on the engine's SceneManager. The tests then step the engine and compare the
 * cover's alpha, raycast blocking and texts with the active scene. Time limits allow a few frames
 * of 1/64 s as slack.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/ShellTestKit.h"
#include "data/localisation/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/scene/MySceneManager.h"
#include "support/ui/UiDriver.h"

namespace {
constexpr double kFrame = 1.0 / 64;

struct Shown {
  std::string text;
  double time;
  int frame;
};

// Runs a change to "Dungeon" from "Main" and records the percentage of every frame in which the
// loading display is up, and the frame in which the new scene loaded.
struct LoadWatch {
  std::vector<Shown> shown;
  // Stays at -1 until a scene has loaded, which both ends the watch and tells the test whether the
  // load happened.
  int loadedFrame = -1;
  double loadedTime = 0;
};

LoadWatch WatchChange(ShellRun& run, const std::string& scene) {
  LoadWatch watch;
  engine::SceneManager::sceneLoaded.Add([&watch](engine::Scene, engine::LoadSceneMode) {
    watch.loadedFrame = engine::Time::frameCount;
    watch.loadedTime = engine::Time::time;
  });
  MySceneManager::Ins()->ChangeScene(scene);
  auto* loading = UiDriver::Find("MySceneManager/FadeImg/Loading");
  // Gives up after 512 steps, 8 s at 64 frames a second, so a load that never ends fails the test
  // instead of hanging it.
  for (int i = 0; i < 64 * 8 && watch.loadedFrame < 0; ++i) {
    run.Step();
    // Sampled after the step, so the frame in which the scene loads is still recorded before the
    // loop ends. The check for 100% in that very frame depends on this.
    if (loading->activeInHierarchy())
      watch.shown.push_back({UiDriver::Text("MySceneManager/FadeImg/Loading/LoadingText"), engine::Time::time,
                             engine::Time::frameCount});
  }
  return watch;
}

// Drops the last character, so "57%" gives 57. The text must begin with a number.
int Percent(const std::string& text) { return std::stoi(text.substr(0, text.size() - 1)); }
}  // namespace

TEST(Loading, PercentageRisesSmoothlyAndActivatesTheSceneInTheFrameItShows100) {
  ShellRun run;
  run.EnterMainDirectly();
  const LoadWatch watch = WatchChange(run, "Dungeon");
  ASSERT_GE(watch.loadedFrame, 0) << "the scene never loaded";
  ASSERT_FALSE(watch.shown.empty());
  for (size_t i = 1; i < watch.shown.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(watch.shown[i].text.back(), '%');
    // Equal neighbours are allowed, because a percentage may stand for several frames; only a drop
    // is an error.
    EXPECT_GE(Percent(watch.shown[i].text), Percent(watch.shown[i - 1].text));
  }
  const Shown& last = watch.shown.back();
  EXPECT_EQ(last.text, "100%");
  EXPECT_EQ(last.frame, watch.loadedFrame);
  // A scene that loads in a few frames still keeps the display up for a while, at most about 2 s.
  const double shownFor = last.time - watch.shown.front().time;
  EXPECT_GE(shownFor, 1.0);
  EXPECT_LE(shownFor, 2.0 + 4 * kFrame);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Dungeon");
}

TEST(Loading, CoverBlocksInputFromItsFadeAndIsGoneAfterTheLoad) {
  ShellRun run;
  run.EnterMainDirectly();
  run.Run(1.0 + 2 * kFrame);  // the reveal after entering "Main" is over
  auto* cover = MySceneManager::Ins()->FadeImg.Get();
  EXPECT_FLOAT_EQ(cover->alpha, 0);
  EXPECT_FALSE(cover->blocksRaycasts);
  MySceneManager::Ins()->ChangeScene("Dungeon");
  run.Step();
  run.Step();
  // Input is blocked from the start of the fade, not only once the cover is opaque.
  EXPECT_TRUE(cover->blocksRaycasts);
  EXPECT_GT(cover->alpha, 0);
  run.RunUntil([] { return engine::SceneManager::GetActiveScene().name == "Dungeon"; });
  // The run stops when "Dungeon" has become active, and at that moment the cover must hide the
  // switch completely.
  EXPECT_FLOAT_EQ(cover->alpha, 1);
  run.Step();
  run.Step();
  EXPECT_FALSE(UiDriver::Find("MySceneManager/FadeImg/Loading")->activeSelf());
  // The loading display goes first; the cover goes on blocking input until its own fade of about 1
  // s is over.
  EXPECT_TRUE(cover->blocksRaycasts);
  run.Run(1.0 + 2 * kFrame);
  EXPECT_FLOAT_EQ(cover->alpha, 0);
  EXPECT_FALSE(cover->blocksRaycasts);
}

TEST(Loading, AnySceneLoadFadesTheCoverOut) {
  ShellRun run;
  run.EnterMainDirectly();
  auto* cover = MySceneManager::Ins()->FadeImg.Get();
  // The cover is put up by hand because the load below bypasses ChangeScene. The fade out must
  // therefore follow from the scene load itself.
  cover->alpha = 1;
  cover->blocksRaycasts = true;
  engine::SceneManager::LoadScene("Dungeon");
  run.Run(1.0 + 2 * kFrame);
  EXPECT_FLOAT_EQ(cover->alpha, 0);
  EXPECT_FALSE(cover->blocksRaycasts);
}

TEST(Loading, LanguageChangeAsksForMainThroughTheLoadingCover) {
  ShellRun run;
  run.EnterMainDirectly();
  LanguageManager::Ins()->ChangeLanguage(LanguageManager::LanguageType::Japanese);
  run.Step();
  EXPECT_EQ(UiDriver::Text("MySceneManager/FadeImg/Loading/LoadingDescText"), "読み込み中…");
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Main");
  // "Main" replaces "Main", so the active scene's name cannot show that the reload is done. The
  // list of loads can, once it has three entries with "Main" last.
  run.RunUntil([&] { return run.loadedScenes.back() == "Main" && run.loadedScenes.size() == 3; });
}
