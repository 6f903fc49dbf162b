/*
 * Posts callbacks to the dispatcher and steps a headless engine by hand to see in which frame each
 * one runs. The callbacks write to locals captured by reference, and the engine's frame counter
 * tells when they ran. The last test builds its own engines, because it has to post while none
 * exists.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "services/ServicesTestSupport.h"
#include "engine/time/Time.h"
#include "services/ServiceDispatcher.h"

using services::ServiceDispatcher;

class DispatcherTest : public ServicesFixture {};

TEST_F(DispatcherTest, CallbacksRunInALaterFrameOnceTheirDelayHasPassed) {
  std::vector<std::string> calls;
  // The frame number is read when the callback runs, not when it is posted.
  ServiceDispatcher::Post([&] { calls.push_back("next frame " + std::to_string(engine::Time::frameCount)); });
  ServiceDispatcher::Post([&] { calls.push_back("after 0.5 s"); }, 0.5);
  ServiceDispatcher::Post([&] { calls.push_back("second next frame"); });
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(ServiceDispatcher::Pending(), 3u);
  eng().Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"next frame 1", "second next frame"}));
  // 1/64 s frames: 0.5 s is reached exactly on frame 32.
  eng().RunFor(30.0 / 64);
  // Frame 31 is 31/64 s, about 0.484 s, so the delayed callback is still waiting.
  EXPECT_EQ(calls.size(), 2u);
  eng().Step();
  EXPECT_EQ(calls.back(), "after 0.5 s");
  EXPECT_EQ(engine::Time::frameCount, 32);
  EXPECT_EQ(ServiceDispatcher::Pending(), 0u);
}

TEST_F(DispatcherTest, CallbackPostedFromACallbackWaitsForTheNextFrame) {
  int frameOfSecond = -1;
  // The inner post happens while frame 1 runs its callbacks, so it belongs to frame 2.
  ServiceDispatcher::Post([&] { ServiceDispatcher::Post([&] { frameOfSecond = engine::Time::frameCount; }); });
  eng().Step();
  EXPECT_EQ(frameOfSecond, -1);
  eng().Step();
  EXPECT_EQ(frameOfSecond, 2);
}

TEST_F(DispatcherTest, ThrowingCallbackIsLoggedAndTheOthersStillRun) {
  bool after = false;
  ServiceDispatcher::Post([] { throw std::runtime_error("store exploded"); });
  ServiceDispatcher::Post([&] { after = true; });
  eng().Step();
  EXPECT_TRUE(after);
  EXPECT_TRUE(engine::Debug::CapturedContains("store exploded"));
}

TEST(DispatcherWithoutEngineTest, CallbacksAreDroppedWithAnError) {
  engine::Debug::SetEcho(false);
  engine::Debug::ClearCapture();
  bool ran = false;
  ServiceDispatcher::Post([&] { ran = true; });
  EXPECT_FALSE(ran);
  EXPECT_TRUE(engine::Debug::CapturedContains("no running engine"));
  {
    // A callback still queued when its engine is destroyed goes with it; the next engine must not
    // run it.
    engine::Engine eng;
    ServiceDispatcher::Post([&] { ran = true; });
  }
  engine::Engine eng;
  eng.Step();
  EXPECT_FALSE(ran);
  engine::Debug::SetEcho(true);
}
