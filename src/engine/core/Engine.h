#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

struct EngineConfig {
  bool headless = true;
  // Headless frame length: 1/64 s is binary-exact, so timed waits never drift.
  double fixedDelta = 1.0 / 64.0;
  std::string assetsDir;   // empty: the built-in assets folder
  std::string dataDir;     // empty: $XDG_DATA_HOME/idle-castle
  std::optional<uint64_t> seed;
};

// The frame loop. Constructing an Engine clears the world and every registered static, so each
// test starts clean; destroying it runs the destroy hooks of everything left.
class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();
  const EngineConfig& config() const { return config_; }

  // One frame of dt real seconds (see EngineSystem for the order of a frame).
  void Step(double dt);
  void Step() { Step(config_.fixedDelta); }
  // Steps fixed frames until `seconds` of unscaled time have passed.
  void RunFor(double seconds);
  // Steps fixed frames until pred holds (checked before each frame) or maxSeconds of unscaled
  // time have passed; true when pred held.
  bool RunUntil(const std::function<bool()>& pred, double maxSeconds);
  // Real-time loop: steps with measured deltas until Application::Quit or keepGoing is false.
  void RunRealtime(const std::function<bool()>& keepGoing = {});

  // Minimise/restore of the window, or a test: OnApplicationPause to every active behaviour.
  void SetPaused(bool paused);
  // The quit path: pause, OnApplicationQuit, then every object is destroyed while the scene lives.
  void Shutdown();

  template <typename T>
  T& System() {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return *t;
    systems_.push_back(std::make_unique<T>());
    return static_cast<T&>(*systems_.back());
  }
  template <typename T>
  T* FindSystem() {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }
  bool inFrame() const { return inFrame_; }

 private:
  EngineConfig config_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  bool inFrame_ = false;
  bool shutDown_ = false;
};

// The running engine's system of type T, created on first use.
template <typename T>
T& GetSystem() {
  return Engine::Current()->System<T>();
}

}  // namespace engine
