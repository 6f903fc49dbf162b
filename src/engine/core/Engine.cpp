/*
 * Runs the engine's life: a reset of global state on construction, frames in a fixed phase order,
 * and an ordered teardown. RunFor, RunUntil and RunRealtime all drive Step, which does nothing
 * once Shutdown has run. The first two advance by the configured fixed delta, the last by measured
 * time.
 */
#include "engine/core/Engine.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/routine/CoroutineRunner.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
Engine* gCurrent = nullptr;
bool gQuit = false;

std::string DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::filesystem::path base;
  if (xdg && *xdg) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    // With HOME=/home/user this gives /home/user/.local/share/idle-castle; without HOME the path
    // starts at the working directory.
    base = std::filesystem::path(home && *home ? home : ".") / ".local" / "share";
  }
  return (base / "idle-castle").string();
}
}  // namespace

// Just sets a flag that RunRealtime polls between frames, so the current frame completes.
void Application::Quit() { gQuit = true; }
bool Application::quitRequested() { return gQuit; }
void Application::ResetQuit() { gQuit = false; }

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
  // Thrown before any reset, so a second construction leaves the running engine's world untouched.
  if (gCurrent) throw std::logic_error("Only one Engine may exist at a time");
  gCurrent = this;
  World::Shutdown();
  CoroutineRunner::Clear();
  SceneManager::Reset();
  Time::Reset();
  Resources::ClearAssetCache();
  StaticReset::RunAll();
  Application::ResetQuit();
  Application::isHeadless = config_.headless;
  Application::isPlaying = true;
  Application::persistentDataPath = config_.dataDir.empty() ? DefaultDataDir() : config_.dataDir;
  Resources::SetAssetsRoot(config_.assetsDir.empty() ? Resources::DefaultAssetsRoot() : config_.assetsDir);
  // Tests whether a seed is present, not its value, so a seed of 0 is honoured.
  if (config_.seed)
    Random::InitState(*config_.seed);
  else
    Random::InitFromClock();
}

Engine::~Engine() {
  // The order matters: destroy hooks run while the systems and gCurrent still exist, so they can
  // call GetSystem. The systems go only after the world, and gCurrent is cleared last.
  Shutdown();
  for (auto& s : systems_) s->OnShutdown();
  World::Shutdown();
  systems_.clear();
  StaticReset::RunAll();
  Application::isPlaying = false;
  gCurrent = nullptr;
}

Engine* Engine::Current() { return gCurrent; }

void Engine::Step(double dt) {
  if (shutDown_) return;
  inFrame_ = true;
  SceneManager::SetInFrame(true);
  Time::Advance(dt);
  // The phases loop by index because a hook may create a system through System<T>(), and that
  // push_back would invalidate iterators.
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedPhase();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->InputPhase();
  World::RunStarts();
  World::RunUpdates();
  CoroutineRunner::RunFrame();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->TweenPhase();
  // A second pass, so behaviours enabled during updates, routines or tweens get Start before this
  // frame's LateUpdate.
  World::RunStarts();
  World::RunLateUpdates();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->RenderPhase();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndOfFrame();
  World::EndOfFrame();
  SceneManager::SetInFrame(false);
  SceneManager::EndOfFrame();
  World::EndOfFrame();
  inFrame_ = false;
}

// Rounds to the nearest whole frame: 0.1 s at 1/64 s takes 6 frames, 0.09375 s.
void Engine::RunFor(double seconds) {
  const double end = Time::unscaledTime + seconds;
  // Half a frame of slack so that binary-exact sums stop on the intended frame.
  while (Time::unscaledTime + config_.fixedDelta * 0.5 < end && !shutDown_) Step(config_.fixedDelta);
}

bool Engine::RunUntil(const std::function<bool()>& pred, double maxSeconds) {
  const double end = Time::unscaledTime + maxSeconds;
  while (!shutDown_) {
    // Checked before the time limit, so a condition met by the last step still returns true, and
    // maxSeconds of 0 tests once without stepping.
    if (pred()) return true;
    if (Time::unscaledTime + config_.fixedDelta * 0.5 >= end) return false;
    Step(config_.fixedDelta);
  }
  return pred();
}

void Engine::RunRealtime(const std::function<bool()>& keepGoing) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (!Application::quitRequested() && !shutDown_ && (!keepGoing || keepGoing())) {
    const auto now = Clock::now();
    const double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    Step(dt);
    if (Application::targetFrameRate > 0) {
      const auto frame = std::chrono::duration<double>(1.0 / Application::targetFrameRate);
      const auto spent = Clock::now() - now;
      // At 60 frames per second, a frame that took 5 ms sleeps about 11.7 ms. Any oversleep is
      // included in the next measured dt.
      if (spent < frame) std::this_thread::sleep_for(frame - spent);
    }
  }
}

void Engine::SetPaused(bool paused) {
  Application::isFocused = !paused;
  World::BroadcastPause(paused);
}

void Engine::Shutdown() {
  if (shutDown_) return;
  // Set before the hooks run, so a Step or Shutdown called from one of them returns at once.
  shutDown_ = true;
  World::BroadcastPause(true);
  World::BroadcastQuit();
  World::Shutdown();
}

}  // namespace engine
