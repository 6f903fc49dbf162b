/*
 * Tests a port through which code reaches one installed implementation of an interface. Installing
 * replaces the current implementation, and one installed with an owner disappears as soon as that
 * owner is destroyed. One installed without an owner is independent of scene objects.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/singleton/ScenePort.h"

using namespace engine;

namespace {

class Greeter : public ScenePort<Greeter> {
 public:
  virtual ~Greeter() = default;
  virtual int Greet() = 0;
};

// Both component and implementation, so its life is tied to its scene object.
class SceneGreeter : public Behaviour, public Greeter {
 public:
  int Greet() override { return 1; }
};

// Not a component: no scene object owns it or takes it away.
class RunGreeter final : public Greeter {
 public:
  int Greet() override { return 2; }
};

class ScenePortTest : public ::testing::Test {
 protected:
  ScenePortTest() : eng(EngineConfig{}) {}
  Engine eng;
};

TEST_F(ScenePortTest, NothingIsInstalledUntilTheLayoutInstallsIt) { EXPECT_EQ(Greeter::Current(), nullptr); }

TEST_F(ScenePortTest, AnImplementationLeavesWithItsOwnerObject) {
  auto* owner = GameObject::Create("Greeter")->AddComponent<SceneGreeter>();
  // The first argument is the owner whose life is watched, the second the implementation. Here
  // they are the same object.
  Greeter::Install(*owner, owner);
  ASSERT_EQ(Greeter::Current(), owner);
  EXPECT_EQ(Greeter::Current()->Greet(), 1);

  Destroy(owner->gameObject());
  EXPECT_EQ(Greeter::Current(), nullptr) << "read null at once, before the memory is freed";
  eng.Step();
  EXPECT_EQ(Greeter::Current(), nullptr);
}

TEST_F(ScenePortTest, UninstallRemovesOnlyTheInstalledOne) {
  auto* first = GameObject::Create("First")->AddComponent<SceneGreeter>();
  auto* second = GameObject::Create("Second")->AddComponent<SceneGreeter>();
  Greeter::Install(*first, first);
  Greeter::Install(*second, second);
  // The first owner tearing down after the second came in leaves the second in place.
  Greeter::Uninstall(first);
  EXPECT_EQ(Greeter::Current(), second);
  Greeter::Uninstall(second);
  EXPECT_EQ(Greeter::Current(), nullptr);
}

TEST_F(ScenePortTest, AnImplementationForTheRunOutlivesTheSceneObjects) {
  // Static, so the port's pointer to it stays valid after the test body ends.
  static RunGreeter greeter;
  auto* owner = GameObject::Create("Greeter")->AddComponent<SceneGreeter>();
  Greeter::Install(*owner, owner);
  Greeter::Install(&greeter);
  // The replaced owner goes away now, and its end must not clear the newer installation.
  Destroy(owner->gameObject());
  ASSERT_EQ(Greeter::Current(), &greeter) << "a later install replaces the scene one, owner and all";
  EXPECT_EQ(Greeter::Current()->Greet(), 2);
  eng.Step();
  EXPECT_EQ(Greeter::Current(), &greeter);
}

}  // namespace
