// The game binary: reads the command line, then runs the engine in a window or headless.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "layouts/Layouts.h"

namespace {
volatile std::sig_atomic_t gTerminate = 0;
void OnSignal(int) { gTerminate = 1; }
}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  CommandLine cl;
  std::string error;
  if (!CommandLine::Parse(args, cl, error)) {
    std::fprintf(stderr, "idle-castle: %s\n%s", error.c_str(), CommandLine::Usage().c_str());
    return 2;
  }
  if (cl.help) {
    std::printf("%s", CommandLine::Usage().c_str());
    return 0;
  }
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGINT, OnSignal);

  engine::EngineConfig config;
  config.headless = cl.headless;
  config.dataDir = cl.dataDir;
  config.seed = cl.seed;
  engine::Application::languageOverride = cl.lang;
  engine::Engine eng(config);
  RegisterLayouts();
  // The first registered scene is the title.
  if (!engine::SceneManager::NameOfBuildIndex(0).empty()) engine::SceneManager::LoadScene(0);

  auto keepGoing = [&] {
    if (gTerminate) return false;
    return !cl.seconds || engine::Time::unscaledTime < *cl.seconds;
  };
  if (cl.headless) {
    while (keepGoing() && !engine::Application::quitRequested()) eng.Step();
  } else {
    eng.RunRealtime(keepGoing);
  }
  eng.Shutdown();
  engine::Debug::Log("idle-castle: stopped after " + std::to_string(engine::Time::unscaledTime) + " s");
  return 0;
}
