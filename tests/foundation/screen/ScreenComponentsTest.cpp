/*
 * Tests the screen components by running real engine frames: the camera letterbox, swipe detection
 * and delivery, timed self-destruction and a cooldown display. Swipes are made by injecting a
 * press in one frame and a release in the next, then reading the direction from the manager. The
 * manager must exist before the press, since a release counts only if it saw the press. Timing
 * tests change the time scale to tell game time from real time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "foundation/screen/CameraResolution.h"
#include "foundation/screen/SelfDestruct.h"
#include "foundation/screen/SwipeManager.h"
#include "foundation/screen/SwipeReceiver.h"
#include "foundation/screen/Test.h"

using engine::GameObject;
using engine::Input;
using engine::Vector2;
using Dir = SwipeManager::SwipeDirection;

namespace {
// Records the callbacks in order, so both the direction and the number of deliveries can be
// checked.
class Receiver : public SwipeReceiver {
 public:
  std::vector<std::string> calls;

 protected:
  void OnSwipeLeft() override { calls.push_back("left"); }
  void OnSwipeRight() override { calls.push_back("right"); }
  void OnSwipeUp() override { calls.push_back("up"); }
  void OnSwipeDown() override { calls.push_back("down"); }
};
}  // namespace

class ScreenComponentsTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Debug::SetEcho(false); }
  void TearDown() override { engine::Debug::SetEcho(true); }
  // A press in one frame, the release (after a move) in the next; the direction of the release
  // frame.
  Dir Stroke(Vector2 from, Vector2 to) {
    Input::InjectPress(from);
    eng.Step();
    Input::InjectMove(to);
    Input::InjectRelease(to);
    eng.Step();
    return SwipeManager::Instance()->Direction();
  }
  engine::Engine eng;
};

TEST_F(ScreenComponentsTest, LetterboxKeepsOneToTwo) {
  struct Case {
    int width, height;
    engine::Rect viewport;
  };
  // The viewport keeps width to height at 1:2, centred. At 1080x1920 the width used is 1920 / 2 =
  // 960, so 960 / 1080 = 0.8889 with margins of 0.0556. At 1080x2400 the height used is 2160, so
  // 2160 / 2400 = 0.9 with margins of 0.05. 1080x2160 already fits.
  const Case cases[] = {
      {1080, 1920, {0.0556f, 0, 0.8889f, 1}},
      {1080, 2400, {0, 0.05f, 1, 0.9f}},
      {1080, 2160, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    // The screen size is set before the component is added, and each case uses a new camera, so no
    // viewport carries over from the previous case.
    engine::Screen::width = c.width;
    engine::Screen::height = c.height;
    auto* go = GameObject::Create("Camera");
    auto* cam = go->AddComponent<engine::Camera>();
    go->AddComponent<CameraResolution>();
    eng.Step();
    EXPECT_NEAR(cam->rect.x, c.viewport.x, 1e-4f);
    EXPECT_NEAR(cam->rect.y, c.viewport.y, 1e-4f);
    EXPECT_NEAR(cam->rect.width, c.viewport.width, 1e-4f);
    EXPECT_NEAR(cam->rect.height, c.viewport.height, 1e-4f);
  }
}

TEST_F(ScreenComponentsTest, SwipesCountWithinThirtyDegreesAndBeyondFiftyPixels) {
  struct Case {
    const char* name;
    Vector2 from, to;
    Dir expected;
  };
  // Offsets of a 60 pixel stroke turned 25 degrees away from an axis, about 25.4 and 54.4 pixels:
  // long enough, and inside the 30 degree limit.
  const float s25 = 60 * std::sin(25 * engine::Mathf::Deg2Rad), c25 = 60 * std::cos(25 * engine::Mathf::Deg2Rad);
  // A stroke must pass both limits. The 49 pixel one is too short. The one to (560, 550) is about
  // 78 pixels long but 39.8 degrees off right, so it belongs to no direction. The left one is only
  // about 5.7 degrees off and counts.
  const Case cases[] = {
      {"sixty up", {500, 500}, {500, 560}, Dir::Up},
      {"forty-nine up", {500, 500}, {500, 549}, Dir::None},
      {"down", {500, 500}, {500, 430}, Dir::Down},
      {"right", {500, 500}, {600, 500}, Dir::Right},
      {"left", {500, 500}, {400, 510}, Dir::Left},
      {"diagonal", {500, 500}, {600, 600}, Dir::None},
      {"twenty-five degrees off up", {500, 500}, {500 + s25, 500 + c25}, Dir::Up},
      {"forty degrees off right", {500, 500}, {560, 550}, Dir::None},
  };
  // Creates the manager before the first press. Without this the first stroke would have no
  // recorded start.
  SwipeManager::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Stroke(c.from, c.to), c.expected);
    // An idle frame after the release, in which the direction has to fall back to None.
    eng.Step();
    EXPECT_EQ(SwipeManager::Instance()->Direction(), Dir::None) << "only in the release frame";
  }
}

TEST_F(ScreenComponentsTest, AReleaseWithoutARecordedPressIsNoSwipe) {
  Input::InjectPress({500, 500});
  eng.Step();
  auto* manager = SwipeManager::Instance();  // created after the press
  Input::InjectMove({500, 600});
  Input::InjectRelease({500, 600});
  eng.Step();
  EXPECT_EQ(manager->Direction(), Dir::None);
  EXPECT_TRUE(manager->IsSwiping(Dir::None));
  // The missed press leaves no lasting effect: the next complete stroke is recognised.
  EXPECT_EQ(Stroke({500, 500}, {500, 600}), Dir::Up);
  EXPECT_TRUE(manager->IsSwiping(Dir::Up));
  EXPECT_FALSE(manager->IsSwiping(Dir::Up | Dir::Left)) << "one bit at a time";
}

TEST_F(ScreenComponentsTest, AManagerPlacedByHandRemovesItselfWithAnError) {
  auto* kept = SwipeManager::Instance();
  EXPECT_EQ(kept->gameObject()->name(), "SwipeManager");
  auto* placedGo = GameObject::Create("Placed");
  // A Ref, because the component destroys itself and the test must be able to see that it is gone.
  engine::Ref<SwipeManager> placed = placedGo->AddComponent<SwipeManager>();
  // Drops earlier messages so that the error count below covers just the misplaced manager.
  engine::Debug::ClearCapture();
  eng.Step();
  eng.Step();
  EXPECT_FALSE(placed);
  EXPECT_TRUE(placedGo->IsAlive()) << "only the component goes";
  EXPECT_EQ(engine::Debug::CountCaptured(engine::LogLevel::Error), 1);
  EXPECT_TRUE(engine::Debug::CapturedContains("Don't instantiate SwipeManager manually"));
  EXPECT_EQ(SwipeManager::Instance(), kept);

  // Destroying the registered manager does not block the type for good: the next Instance call
  // makes another.
  engine::Destroy(kept->gameObject());
  eng.Step();
  auto* fresh = SwipeManager::Instance();
  EXPECT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->IsAlive()) << "a new manager once the old one is gone";
}

TEST_F(ScreenComponentsTest, ReceiversHearTheSwipeOfTheFrame) {
  SwipeManager::Instance();
  auto* r = GameObject::Create("Receiver")->AddComponent<Receiver>();
  Stroke({500, 500}, {650, 500});
  // An idle frame separates the two strokes. The recorded list must hold exactly two entries, so a
  // swipe is not delivered again in later frames.
  eng.Step();
  Stroke({500, 500}, {500, 400});
  EXPECT_EQ(r->calls, (std::vector<std::string>{"right", "down"}));
}

TEST_F(ScreenComponentsTest, SelfDestructAfterItsTimeEvenWhenDeactivated) {
  engine::Ref<GameObject> go = GameObject::Create("Spark");
  go->AddComponent<SelfDestruct>()->selfdestruct_in = 0.5f;
  eng.Step();
  // Deactivated after the countdown has begun, which must not stop it.
  go->SetActive(false);
  eng.RunFor(0.25);
  EXPECT_TRUE(go);
  engine::Time::timeScale = 0.5f;
  // At half speed 0.25 s adds only 0.125 s of game time, about 0.375 s in total and below the 0.5
  // s limit. The next 0.55 s adds 0.275 s and passes it.
  eng.RunFor(0.25);
  EXPECT_TRUE(go) << "seconds of game time";
  eng.RunFor(0.55);
  EXPECT_FALSE(go);
}

TEST_F(ScreenComponentsTest, CoolTimerSampleShowsTheFractionLeft) {
  auto* go = GameObject::CreateUI("Sample");
  // The leading :: is needed: inside a fixture the plain name Test means the gtest base class.
  auto* sample = go->AddComponent<::Test>();
  sample->_image = GameObject::CreateUI("Fill", go->transform())->AddComponent<engine::Image>();
  sample->cooltimeText = GameObject::CreateUI("Label", go->transform())->AddComponent<engine::Text>();
  sample->_button = GameObject::CreateUI("Restart", go->transform())->AddComponent<engine::Button>();
  eng.Step();
  engine::Time::timeScale = 0;  // real time: unaffected
  eng.RunFor(1.5);
  // Half the fill and 1.5 s left after 1.5 s show that the sample counts down from 3 s.
  EXPECT_NEAR(sample->_image->fillAmount, 0.5f, 0.02f);
  EXPECT_NEAR(std::stof(sample->cooltimeText->text), 1.5f, 0.05f);
  sample->_button->onClick.Invoke();
  eng.Step();
  EXPECT_NEAR(sample->_image->fillAmount, 1.0f, 0.02f);
  // Check changes the length from 3 s to 6 s, and the label follows in the next frame.
  sample->Check();
  eng.Step();
  EXPECT_NEAR(std::stof(sample->cooltimeText->text), 6.0f, 0.1f) << "rescaled to twice the length";
  // Runs about 1 s past the 6 s end: the fill stops at 0 while the label goes on to about -1.
  eng.RunFor(7);
  EXPECT_EQ(sample->_image->fillAmount, 0.0f);
  EXPECT_LT(std::stof(sample->cooltimeText->text), 0.0f) << "the seconds left are not clamped";
}
