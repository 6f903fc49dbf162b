/*
 * Runs the engine with a hidden window and checks how window and input events reach the rest of
 * it: the screen size, pausing, focus, quitting, touches and keys. Events go into SDL's queue and
 * are handled by the next Engine::Step, so a test pushes first, steps, and only then looks at the
 * state. The last test needs no window, as it checks only the arithmetic that picks the default
 * height.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "engine/window/Window.h"

using namespace engine;

namespace {

// Adds one word per call, so comparing the string checks both the order and the number of the
// calls.
struct PauseLog : public Behaviour {
  std::string events;
  void OnApplicationPause(bool paused) override { events += paused ? "pause " : "resume "; }
};

// The real window path on SDL's offscreen video driver: no display needed.
class WindowTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the engine exists when the objects are
  // created. The driver variable must be set before Window::Open, since SDL reads it when its
  // video part starts.
  WindowTest() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto* cam = GameObject::Create("Main Camera");
    cam->set_tag("MainCamera");
    cam->transform()->set_position({0, 0, -10});
    cam->AddComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
    log = GameObject::Create("Log")->AddComponent<PauseLog>();
    WindowOptions opts;
    opts.hidden = true;
    opts.height = 400;
    opened = Window::Open(opts);
  }
  // Closes the window while eng is still alive, because members are destroyed only after this
  // body.
  ~WindowTest() override { Window::Close(); }

  // SDL_PushEvent copies the event into the queue, so the local one may go out of scope.
  static void Push(Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event e{};
    e.type = type;
    e.window.event = windowEvent;
    SDL_PushEvent(&e);
  }

  Engine eng;
  PauseLog* log = nullptr;
  bool opened = false;
};

TEST_F(WindowTest, OpensAPortraitGameAreaAndDraws) {
  ASSERT_TRUE(opened);
  EXPECT_TRUE(Window::isOpen());
  // Only the height of 400 was asked for; the width follows from the 1:2 shape.
  EXPECT_EQ(Screen::width, 200);
  EXPECT_EQ(Screen::height, 400);
  auto* s = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
  s->sprite = Sprite::MakePlaceholder("Solid", {100, 100}, {SpritePlaceholder::Shape::Box, Color::red(), Color::red(), ""});
  // The process id keeps test processes running at the same time from writing to the same file.
  const auto path = (std::filesystem::temp_directory_path() / ("ic_window_shot_" + std::to_string(getpid()) + ".png")).string();
  // The request must come before the step, whose drawing fills the picture that is written.
  RenderSystem::current()->RequestScreenshot(path);
  eng.Step();
  EXPECT_TRUE(RenderSystem::current()->screenshotWritten());
  EXPECT_TRUE(std::filesystem::exists(path));
  const PixelImage img = RenderSystem::current()->ReadPixels();
  ASSERT_EQ(img.width, 200);
  // In a 200x400 area (100, 200) is the middle, where the red box stands, and (10, 10) near a
  // corner must still show the black background.
  EXPECT_GT(img.At(100, 200).r, 0.9f);
  EXPECT_LT(img.At(10, 10).r, 0.1f);
  std::filesystem::remove(path);
}

TEST_F(WindowTest, MinimiseAndRestorePauseAndResume) {
  ASSERT_TRUE(opened);
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
  eng.Step();
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);  // a second one changes nothing
  eng.Step();
  EXPECT_EQ(log->events, "pause ");
  EXPECT_FALSE(Application::isFocused);
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
  eng.Step();
  EXPECT_EQ(log->events, "pause resume ");
  EXPECT_TRUE(Application::isFocused);
}

TEST_F(WindowTest, ClosingTheWindowAsksToQuit) {
  ASSERT_TRUE(opened);
  EXPECT_FALSE(Application::quitRequested());
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE);
  eng.Step();
  EXPECT_TRUE(Application::quitRequested());
}

TEST_F(WindowTest, MouseIsTouchZeroAndEscapeIsTheBackKey) {
  ASSERT_TRUE(opened);
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 50;
  e.button.y = 300;
  SDL_PushEvent(&e);
  SDL_Event k{};
  k.type = SDL_KEYDOWN;
  k.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&k);
  eng.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // SDL counts y from the top and the engine from the bottom, so 300 in a height of 400 becomes
  // 100.
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{50, 100})) << "screen points count from the bottom";
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  const Vector3 world = Camera::main()->ScreenToWorldPoint(Input::mousePosition());
  // The point is a quarter of the area left of and below the middle: 50 of 200 and 100 of 400. In
  // a view 10 units wide and 20 high that is -2.5 and -5.
  EXPECT_NEAR(world.x, -2.5f, 1e-4f);
  EXPECT_NEAR(world.y, -5.0f, 1e-4f);
}


TEST_F(WindowTest, AResizedWindowKeepsAOneToTwoGameAreaLetterboxed) {
  ASSERT_TRUE(opened);
  struct Case {
    const char* name;
    int w, h;
    // The smaller fit wins. At 600x500 the height limits, so the width is 500 / 2 = 250; at
    // 300x900 the width limits, so the height is 300 * 2 = 600.
    int areaW, areaH;
  } cases[] = {
      {"wider than 1:2: bars left and right", 600, 500, 250, 500},
      {"taller than 1:2: bars above and below", 300, 900, 300, 600},
      {"exactly 1:2", 320, 640, 320, 640},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Finds the window by SDL's number, so it relies on the opened window having number 1; the
    // assertion stops the test if there is none.
    SDL_Window* window = SDL_GetWindowFromID(1);
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, c.w, c.h);
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_SIZE_CHANGED);
    eng.Step();
    EXPECT_EQ(Screen::width, c.areaW);
    EXPECT_EQ(Screen::height, c.areaH);
  }
}

TEST(WindowSizeTest, TheDefaultWindowFillsMostOfTheDisplayAtOneToTwo) {
  struct Case {
    const char* name;
    int usableW, usableH;
    int height;
  } cases[] = {
      {"a landscape full-HD desktop", 1920, 1040, 936},
      {"a 4K desktop is not held to full HD", 3840, 2100, 1890},
      {"a narrow display limits by its width", 500, 1600, 900},
      {"odd heights round down to even", 1280, 701, 630},
      {"a tiny display keeps the minimum", 300, 300, 400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The expected heights are nine tenths of the usable height, or twice nine tenths of the
    // usable width if that is less: 500x1600 gives min(1440, 900) = 900. Then 701 gives 630.9, cut
    // to 630, and 300x300 gives 270, raised to 400 although that exceeds the display.
    EXPECT_EQ(Window::FitHeight(c.usableW, c.usableH), c.height);
  }
}

}  // namespace
