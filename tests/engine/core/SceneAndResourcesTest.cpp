/*
 * Drives scene loading, asset lookup, frame time and random numbers through the engine's static
 * classes and checks the results. The scene cases register two scenes whose builders make one
 * labelled Recorder each, then compare the shared call log with the expected order of lifecycle
 * callbacks. Apart from path normalisation, the cases build an Engine first, with its config
 * filled in beforehand where one is needed, and read static state after stepping it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CallLog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"

using namespace engine;
using Log = std::vector<std::string>;

namespace {
void RegisterTestScenes() {
  // Order counts here: TestTitle takes build index 0 and TestMain 1, and a case below checks both.
  SceneManager::RegisterScene("TestTitle", [] {
    auto* go = GameObject::Create("TitleObj");
    go->AddComponent<Recorder>()->label = "title";
  });
  SceneManager::RegisterScene("TestMain", [] {
    auto* go = GameObject::Create("MainObj");
    // The label is set after AddComponent, yet the log is expected to hold "main.Awake", so waking
    // has to wait until the builder has returned.
    go->AddComponent<Recorder>()->label = "main";
  });
}
}  // namespace

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log is shared by the cases, so entries left by an earlier one would spoil an exact
    // comparison.
    Calls().clear();
    RegisterTestScenes();
  }
  Engine eng;
};

TEST_F(SceneTest, SingleLoadTearsTheOldSceneDownBeforeTheNewOneWakes) {
  SceneManager::LoadScene("TestTitle");
  auto* kept = GameObject::Create("Kept");
  kept->AddComponent<Recorder>()->label = "kept";
  DontDestroyOnLoad(kept);
  SceneManager::sceneLoaded.Add([](Scene s, LoadSceneMode) { Calls().push_back("loaded:" + s.name); });
  eng.Step();
  // Drops the waking calls of the first scene and of Kept, so the log holds just what the next
  // load causes.
  Calls().clear();
  // Outside a frame the load finishes within the call, which is why the log is compared without
  // another Step.
  SceneManager::LoadScene("TestMain");
  EXPECT_EQ(Calls(), (Log{"title.OnDisable", "title.OnDestroy", "main.Awake", "main.OnEnable", "loaded:TestMain"}));
  EXPECT_EQ(SceneManager::GetActiveScene().name, "TestMain");
  EXPECT_NE(GameObject::Find("Kept"), nullptr);
  EXPECT_EQ(GameObject::Find("TitleObj"), nullptr);
}

TEST_F(SceneTest, LoadRequestedInsideAFrameAppliesAtTheEndOfThatFrame) {
  struct Loader : Behaviour {
    void Update() override {
      if (Time::frameCount == 1) SceneManager::LoadScene("TestMain");
    }
  };
  SceneManager::LoadScene("TestTitle");
  GameObject::Create("L")->AddComponent<Loader>();
  eng.Step();
  EXPECT_EQ(SceneManager::GetActiveScene().name, "TestMain");
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
  EXPECT_EQ(SceneManager::NameOfBuildIndex(0), "TestTitle");
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  SceneManager::LoadScene("TestTitle");
  auto op = SceneManager::LoadSceneAsync("TestMain");
  // Has to be set before any frame runs, or the load could activate TestMain during RunFor.
  op->allowSceneActivation = false;
  eng.RunFor(1.0);
  EXPECT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "TestTitle");
  op->allowSceneActivation = true;
  eng.Step();
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(op->progress, 1.0f);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "TestMain");
}

TEST_F(SceneTest, UnknownSceneIsAnErrorAndNothingChanges) {
  SceneManager::LoadScene("TestTitle");
  Debug::SetEcho(false);
  SceneManager::LoadScene("Nope");
  auto op = SceneManager::LoadSceneAsync("Nope");
  Debug::SetEcho(true);
  // An unknown name still gives a usable operation, already done, so code waiting on it does not
  // hang.
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "TestTitle");
  EXPECT_TRUE(Debug::CapturedContains("Nope"));
}

TEST(ResourcesTest, PathsAreNormalisedAndNeverLeaveTheAssets) {
  struct Case {
    const char* in;
    // Null means the path must be refused. "a/../b" climbs back to the root and gives "b", while
    // "a/../../x" climbs one level above it and is refused.
    const char* out;
  } cases[] = {{"DataTables/HeroChart", "DataTables/HeroChart"}, {"a//b/./c", "a/b/c"}, {"a\\b", "a/b"},
               {"a/../b", "b"},  {"../etc/passwd", nullptr},  {"/etc/passwd", nullptr},
               {"a/../../x", nullptr}, {"", nullptr}, {"C:/x", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    auto r = Resources::NormalisePath(c.in);
    if (c.out)
      EXPECT_EQ(r.value_or("<none>"), c.out);
    else
      EXPECT_FALSE(r.has_value());
  }
}

TEST(ResourcesTest, LoadTextStripsTheByteOrderMarkAndFindsTheExtension) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("ic-res-" + std::to_string(::getpid()));
  fs::create_directories(dir / "DataTables");
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // loaded. The last escape ends at 'k'; a header starting with a letter from a to f would be read
  // as part of it.
  std::ofstream(dir / "DataTables" / "T.csv", std::ios::binary) << "\xEF\xBB\xBFkey,value\n1,a\n";
  EngineConfig cfg;
  cfg.assetsDir = dir.string();
  Engine eng(cfg);
  EXPECT_EQ(Resources::LoadText("DataTables/T").value_or(""), "key,value\n1,a\n");
  EXPECT_FALSE(Resources::LoadText("DataTables/Missing").has_value());
  // This path leads back to a file that exists, so the failure comes from the refusal to climb out
  // and not from a missing file.
  EXPECT_FALSE(Resources::LoadText("../" + dir.filename().string() + "/DataTables/T").has_value());
  fs::remove_all(dir);
}

TEST(TimeTest, ScaledDeltaIsCappedButUnscaledCountsTheWholeGap) {
  Engine eng;
  Time::timeScale = 1.25f;
  eng.Step(2.0);  // a long load or a minimised window
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 2.0f);
  EXPECT_DOUBLE_EQ(Time::unscaledTime, 2.0);
  // The 2 s gap is cut to 1/3 s first and scaled afterwards: 1/3 * 1.25 = 0.4167. Scaling before
  // the cut would give 1/3.
  EXPECT_NEAR(Time::deltaTime, 1.25f / 3.0f, 1e-6f);
  EXPECT_EQ(Time::frameCount, 1);
}

TEST(RandomTest, BoundsAreIntExclusiveAndFloatInclusiveAndSeedsRepeat) {
  EngineConfig cfg;
  cfg.seed = 42;
  Engine eng(cfg);
  std::vector<int> first;
  for (int i = 0; i < 200; ++i) {
    const int v = Random::Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    first.push_back(v);
    const float f = Random::Range(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
  }
  EXPECT_EQ(Random::Range(5, 5), 5);
  Random::InitState(42);
  // The float draw is repeated although its value is unused: both kinds of draw advance one
  // sequence, so the calls must come in the same order as in the first loop.
  for (int i = 0; i < 200; ++i) {
    ASSERT_EQ(Random::Range(0, 3), first[static_cast<size_t>(i)]);
    (void)Random::Range(1.0f, 2.0f);
  }
}
