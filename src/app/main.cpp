// The game binary: reads the command line, then runs the engine in a window or headless.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/AssetsLocation.h"
#include "app/CommandLine.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/device/Settings.h"
#include "engine/log/Debug.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/SaveStore.h"
#include "engine/time/Time.h"
#include "engine/window/EngineDemo.h"
#include "engine/window/Window.h"
#include "layouts/Layouts.h"
#include "services/Services.h"
#include "shell/title/StartManager.h"

namespace {
volatile std::sig_atomic_t gTerminate = 0;
void OnSignal(int) { gTerminate = 1; }
}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  CommandLine cl;
  std::string error;
  if (!CommandLine::Parse(args, cl, error)) {
    std::fprintf(stderr, "idle-castle: %s\n%s", engine::Debug::Printable(error).c_str(), CommandLine::Usage().c_str());
    return 2;
  }
  if (cl.help) {
    std::printf("%s", CommandLine::Usage().c_str());
    return 0;
  }
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGINT, OnSignal);

  const auto assets =
      AssetsLocation::Find(cl.assets, std::getenv(AssetsLocation::kEnvironmentVariable), AssetsLocation::ExecutableDir(), error);
  if (!assets) {
    std::fprintf(stderr, "idle-castle: %s\n", engine::Debug::Printable(error).c_str());
    return 2;
  }

  engine::EngineConfig config;
  config.headless = cl.headless;
  config.assetsDir = *assets;
  config.dataDir = cl.dataDir;
  config.seed = cl.seed;
  engine::Application::languageOverride = cl.lang;
  engine::Settings::SetFile(cl.settings);
  engine::Engine eng(config);
  engine::Debug::Log("idle-castle: data from '" + *assets + "'");
  if (!engine::Settings::Load(&error)) {
    std::fprintf(stderr, "idle-castle: %s\n", engine::Debug::Printable(error).c_str());
    return 2;
  }
  // Without a save database every minute of play would be lost: refuse to start instead.
  if (!engine::SaveStore::OpenPersistent(error)) {
    std::fprintf(stderr, "idle-castle: %s\n", engine::Debug::Printable(error).c_str());
    return 2;
  }
  // Started now so that local notifications falling due while the game runs are shown.
  services::Services::Notifications();
  RegisterLayouts();
  // A timed run is scripted: nobody taps the title, so it taps its own prompt.
  StartManager::scriptedRun = cl.seconds.has_value();
  // With no game scene registered the engine's demo scene is shown.
  if (engine::SceneManager::NameOfBuildIndex(0).empty()) engine::RegisterEngineDemo();
  // The first registered scene is the title.
  if (!engine::SceneManager::NameOfBuildIndex(0).empty()) engine::SceneManager::LoadScene(0);

  // A window unless headless; a screenshot renders through the window path even headless, on
  // SDL's offscreen driver when there is no display, and drawing only the frame it needs.
  const bool screenshot = !cl.screenshot.empty();
  if (!cl.headless || screenshot) {
    if (cl.headless) setenv("SDL_VIDEODRIVER", "offscreen", 0);  // unless the caller chose a driver
    engine::Window::PreferOffscreenWithoutDisplay();
    engine::WindowOptions window;
    window.hidden = cl.headless;
    if (cl.headless) window.height = 1080;
    if (!engine::Window::Open(window)) {
      std::fprintf(stderr, "idle-castle: cannot open a window (see the log above); --headless runs without one\n");
      return 1;
    }
    if (cl.headless) engine::RenderSystem::current()->set_drawOnlyForScreenshots(true);
  }
  bool screenshotRequested = false;
  auto keepGoing = [&] {
    if (gTerminate) return false;
    if (screenshot) {
      auto* render = engine::RenderSystem::current();
      if (!screenshotRequested && engine::Time::unscaledTime >= cl.screenshotAt) {
        render->RequestScreenshot(cl.screenshot);
        screenshotRequested = true;
      } else if (screenshotRequested && !render->screenshotPending() && !cl.seconds) {
        return false;  // the picture was the point of the run
      }
    }
    return !cl.seconds || engine::Time::unscaledTime < *cl.seconds;
  };
  if (cl.headless) {
    while (keepGoing() && !engine::Application::quitRequested()) eng.Step();
  } else {
    eng.RunRealtime(keepGoing);
  }
  eng.Shutdown();
  const bool shotFailed = screenshot && !engine::RenderSystem::current()->screenshotWritten();
  engine::Window::Close();
  engine::Debug::Log("idle-castle: stopped after " + std::to_string(engine::Time::unscaledTime) + " s");
  if (shotFailed) std::fprintf(stderr, "idle-castle: no screenshot was written to %s\n", cl.screenshot.c_str());
  return shotFailed ? 1 : 0;
}
