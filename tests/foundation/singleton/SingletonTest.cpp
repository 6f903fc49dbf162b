/*
 * Covers four kinds of single instance: one created on first use and kept across scenes, one
 * published by a scene and gone with it, one made from a plain struct, and one loaded from a
 * resource file. The scene tests share a fixture that registers small scenes and starts in an
 * empty one. The resource tests build their own engine, because one of them needs a different
 * assets folder. Failures are checked through the captured log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"
#include "foundation/singleton/LayerManager.h"
#include "foundation/singleton/SceneSingleton.h"
#include "foundation/singleton/SingletonComponent.h"
#include "foundation/singleton/SingletonObject.h"

using namespace engine;

namespace {
// Number of OnCreate runs. SetUp resets it, since the variable outlives a single test.
int gCreates = 0;
}  // namespace

// Outside the anonymous namespace: the object name carries the full type name.
class TestSoundManager : public SingletonObject<TestSoundManager> {
 protected:
  void OnCreate() override { ++gCreates; }
};
class TestDialogManager : public SingletonObject<TestDialogManager> {};

namespace {
// Needs a scene that contains it: reading it does not create it.
class StageManager : public SceneSingleton<StageManager> {};

struct Counter {
  int n = 0;
};

// Names no resource path, to reach the empty path error.
struct NoPath : ResourceSingleton<NoPath> {};
}  // namespace

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gCreates = 0;
    SceneManager::RegisterScene("SingletonA", [] {});
    SceneManager::RegisterScene("SingletonB", [] {});
    SceneManager::RegisterScene("WithStage", [] { GameObject::Create("Stage")->AddComponent<StageManager>(); });
    // Places a second copy of a self-creating singleton in a scene, under its own name so that it
    // can be found.
    SceneManager::RegisterScene("WithDialogCopy",
                                [] { GameObject::Create("Copy")->AddComponent<TestDialogManager>(); });
    SceneManager::LoadScene("SingletonA");
  }
  Engine eng;
};

TEST_F(SingletonTest, FirstUseCreatesOneNamedKeptObjectAndOnCreateRunsOnce) {
  TestSoundManager* s = TestSoundManager::Ins();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->gameObject()->name(), "(singleton) TestSoundManager");
  EXPECT_EQ(TestSoundManager::Ins(), s);
  // The new scene must not take the instance with it, nor cause a second creation.
  SceneManager::LoadScene("SingletonB");
  eng.Step();
  EXPECT_EQ(TestSoundManager::Ins(), s);
  EXPECT_TRUE(IsAlive(s));
  EXPECT_EQ(gCreates, 1);
  // Initialising again by hand must not run OnCreate a second time.
  s->TryInitilize();
  EXPECT_EQ(gCreates, 1);
}

TEST_F(SingletonTest, ACopyPlacedInASceneDestroysItselfOnItsFirstFrame) {
  SceneManager::LoadScene("WithDialogCopy");
  Ref<GameObject> copy = GameObject::Find("Copy");
  ASSERT_TRUE(copy);
  eng.Step();
  EXPECT_FALSE(copy);
  // The copy's end must not count as the end of the singleton. If it set this flag, Ins would
  // refuse to create the real instance below.
  EXPECT_FALSE(TestDialogManager::ApplicationIsQuitting);
  TestDialogManager* real = TestDialogManager::Ins();
  ASSERT_NE(real, nullptr);
  eng.Step();
  EXPECT_TRUE(IsAlive(real));  // the registered instance keeps itself
}

TEST_F(SingletonTest, AfterTheInstanceIsDestroyedInsWarnsAndGivesNullOnEveryRead) {
  Destroy(TestSoundManager::Ins()->gameObject());
  // The echo is off only around the reads that are expected to warn. The messages are still
  // captured and counted afterwards.
  Debug::SetEcho(false);
  EXPECT_EQ(TestSoundManager::Ins(), nullptr);
  EXPECT_EQ(TestSoundManager::Ins(), nullptr);
  Debug::SetEcho(true);
  int warnings = 0;
  for (const auto& e : Debug::Captured())
    if (e.message == "[Singleton] Instance 'TestSoundManager' already destroyed on application quit. Won't create "
                     "again - returning null.")
      ++warnings;
  // One warning for each of the two reads, so the message is not limited to the first.
  EXPECT_EQ(warnings, 2);
}

TEST_F(SingletonTest, SceneSingletonPublishesOnWakeAndReadsNullAfterItsSceneGoes) {
  EXPECT_EQ(StageManager::Ins(), nullptr);
  SceneManager::LoadScene("WithStage");
  StageManager* sm = StageManager::Ins();
  ASSERT_NE(sm, nullptr);
  // Loading another scene removes the stage object, and the singleton must then read null and not
  // keep a stale pointer.
  SceneManager::LoadScene("SingletonB");  // no StageManager there
  EXPECT_EQ(StageManager::Ins(), nullptr);
}

TEST_F(SingletonTest, SingletonComponentIsMadeOnFirstUse) {
  SingletonComponent<Counter>::Instance().n = 3;
  EXPECT_EQ(SingletonComponent<Counter>::Instance().n, 3);
}

TEST(ResourceSingletonTest, PathsAndFailuresAreReportedAndNotCached) {
  namespace fs = std::filesystem;
  // The process id in the folder name keeps test processes running at the same time apart.
  const fs::path dir = fs::temp_directory_path() / ("ic-layers-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  EngineConfig cfg;
  cfg.assetsDir = dir.string();
  Engine eng(cfg);
  Debug::SetEcho(false);
  EXPECT_EQ(LayerManager::Ins(), nullptr);
  // Repeated on purpose: a cached failure would log only once, and would also hide the file that
  // is written further down.
  EXPECT_EQ(LayerManager::Ins(), nullptr);
  EXPECT_EQ(NoPath::Ins(), nullptr);
  Debug::SetEcho(true);
  int wrong = 0;
  for (const auto& e : Debug::Captured())
    if (e.message == "LayerManager: Wrong Resource Path - GameSystem/LayerManager") ++wrong;
  EXPECT_EQ(wrong, 2);
  EXPECT_TRUE(Debug::CapturedContains("NoPath: Empty Resource Path\n. Use"));

  // The file appears only after the failed reads. The same engine must now find it, which proves
  // that the earlier null was not remembered.
  fs::create_directories(dir / "GameSystem");
  std::ofstream(dir / "GameSystem" / "LayerManager.json") << R"({"Hero":1,"Enemy":2,"Minion":4,"FieldAndSupplies":8,"Tutorial":256})";
  ASSERT_NE(LayerManager::Ins(), nullptr);
  EXPECT_EQ(LayerManager::Ins()->Tutorial, 256);
  EXPECT_EQ(LayerManager::GetResourcePath(), "GameSystem");
  fs::remove_all(dir);
}

TEST(ResourceSingletonTest, ShippedLayerMasksLoad) {
  // Uses the default configuration, so the masks come from the project's own assets and are only
  // checked to be non-zero.
  Engine eng;
  ASSERT_NE(LayerManager::Ins(), nullptr);
  EXPECT_NE(LayerManager::Ins()->FieldAndSupplies, 0);
  EXPECT_NE(LayerManager::Ins()->Tutorial, 0);
}

TEST(LayerManagerExtensionTest, ToLayerGivesTheBitNumber) {
  // The layer is the rounded base 2 logarithm of the mask, so 1 << 8 gives 8. Zero and negative
  // masks have no finite logarithm and give INT32_MIN.
  struct Case {
    int32_t mask;
    int32_t layer;
  } cases[] = {{1 << 8, 8}, {1, 0}, {1 << 30, 30}, {3, 2} /* log2(3)=1.58 rounds to 2 */, {0, INT32_MIN},
               {INT32_MIN, INT32_MIN}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mask);
    EXPECT_EQ(LayerManagerExtension::ToLayer(c.mask), c.layer);
  }
}
