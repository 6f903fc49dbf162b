/*
 * Checks a drag joystick from pointer input to the listener that receives its state and direction,
 * first on a hand-built hierarchy and then on the prefab. Each test creates its own Engine before
 * any object and steps it once so the components start up before they are used. The drag handlers
 * are called directly with an event that is never filled in; the pointer position comes from the
 * injected input, so a Step must follow each injection before the handler runs.
 */
#include "battle/joystick/JoystickUi.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/resources/Resources.h"
#include "layouts/Layouts.h"
#include "layouts/main/BattlePrefabs.h"

namespace {

// Plain pointers to components of scene objects, usable only while the test's Engine is alive.
struct Joystick {
  JoystickUi* ui = nullptr;
  JoystickManager* listener = nullptr;
};

// A joystick under a canvas on the camera's view, with its base and lever, and its listener.
Joystick Build(bool withCanvas) {
  auto* cam = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  cam->orthographicSize = 10;
  auto* root = engine::GameObject::CreateUI("Canvas");
  // Leaving the canvas out gives the setup in which the joystick must switch itself off.
  if (withCanvas) root->AddComponent<engine::Canvas>()->worldCamera = cam;
  auto* area = engine::GameObject::CreateUI("Joystick", root->transform());
  auto* base = engine::GameObject::CreateUI("Base", area->transform());
  auto* lever = engine::GameObject::CreateUI("Lever", base->transform());
  auto* ui = area->AddComponent<JoystickUi>();
  ui->joystick = base->rectTransform();
  ui->lever = lever->rectTransform();
  // The lever's reach from the base in world units; the expected positions below depend on it.
  ui->radio = 1;
  auto* listener = engine::GameObject::Create("JoystickManager")->AddComponent<JoystickManager>();
  listener->_joystick = ui;
  return {ui, listener};
}

// Reads the main camera, so it can be called only after Build has created one.
engine::Vector2 Screen(engine::Vector3 world) {
  const engine::Vector3 s = engine::Camera::WorldToScreen(engine::Camera::main(), world);
  return {s.x, s.y};
}

}  // namespace

TEST(JoystickTest, TheLeverStaysWithinItsRadiusAndTheDirectionIsAUnitVector) {
  engine::Engine eng;
  Joystick j = Build(true);
  eng.Step();
  ASSERT_FALSE(j.ui->joystick->gameObject()->activeSelf()) << "the base hides until a drag";
  engine::PointerEventData e;

  engine::Input::InjectPress(Screen({1, 2, 0}));
  eng.Step();
  j.ui->OnBeginDrag(e);
  EXPECT_TRUE(j.ui->joystick->gameObject()->activeSelf());
  EXPECT_NEAR(j.ui->startPos.x, 1, 0.02);
  EXPECT_NEAR(j.ui->startPos.y, 2, 0.02);
  EXPECT_EQ(j.listener->state, JoystickState::BeginDrag);

  // From the base at (1, 2) the finger is now (3, 0) away. Cut to the radius of 1, that puts the
  // lever at (2, 2) with direction (1, 0).
  engine::Input::InjectMove(Screen({4, 2, 0}));
  eng.Step();
  j.ui->OnDrag(e);
  const engine::Vector3 lever = j.ui->lever->position();
  EXPECT_NEAR(lever.x, 2, 0.03) << "three units away: the lever stops one unit from the base";
  EXPECT_NEAR(lever.y, 2, 0.03);
  EXPECT_NEAR(j.listener->dir.magnitude(), 1, 1e-4);
  EXPECT_NEAR(j.listener->dir.x, 1, 1e-3);
  EXPECT_EQ(j.listener->state, JoystickState::OnDrag);

  // The offset is now 0.5, below the radius, so nothing is cut and the lever sits at 1.5.
  engine::Input::InjectMove(Screen({1.5f, 2, 0}));
  eng.Step();
  j.ui->OnDrag(e);
  EXPECT_NEAR(j.ui->lever->position().x, 1.5, 0.03) << "inside the radius the lever follows the finger";

  j.ui->OnEndDrag(e);
  EXPECT_EQ(j.listener->state, JoystickState::EndDrag);
  EXPECT_FALSE(j.ui->joystick->gameObject()->activeSelf());
}

TEST(JoystickTest, WithoutACanvasTheJoystickLogsAndSwitchesOff) {
  engine::Engine eng;
  // Empties the capture first, so that a message found later was logged by this test's joystick.
  engine::Debug::ClearCapture();
  Joystick j = Build(false);
  eng.Step();
  EXPECT_FALSE(j.ui->enabled());
  bool logged = false;
  for (const auto& entry : engine::Debug::Captured())
    logged |= entry.message == "Required at lest one canvas for joystick work.!";
  EXPECT_TRUE(logged);
  engine::PointerEventData e;
  // A direct call reaches the handler even though the component is disabled, so the handler itself
  // has to hold back the report.
  j.ui->OnBeginDrag(e);
  EXPECT_EQ(j.listener->state, JoystickState::None) << "a disabled joystick reports nothing";
  // Drops the expected message so it does not stay in the capture after this test.
  engine::Debug::ClearCapture();
}

TEST(JoystickTest, ThePrefabStandsOnItsOwnCanvasAndTheListenerFollowsIt) {
  engine::Engine eng;
  // Registered before Instantiate, which looks the prefab up by its key.
  RegisterLayouts();
  engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  engine::GameObject* go = engine::Resources::Instantiate(BattlePrefabs::kJoystick, nullptr);
  ASSERT_NE(go, nullptr);
  eng.Step();
  auto* ui = go->GetComponentInChildren<JoystickUi>();
  auto* listener = go->GetComponent<JoystickManager>();
  ASSERT_TRUE(ui && listener);
  EXPECT_TRUE(ui->enabled());
  // Raised by hand without a drag, so the listener can change only if it subscribed while the
  // prefab was created or during the Step.
  ui->JoystickControlledDelegate.Invoke({0, 1}, JoystickState::OnDrag);
  EXPECT_EQ(listener->state, JoystickState::OnDrag);
  EXPECT_FLOAT_EQ(listener->dir.y, 1);
}
