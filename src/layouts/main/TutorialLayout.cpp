#include "layouts/main/TutorialLayout.h"

#include <string>

#include "battle/BattleLayers.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Debug.h"
#include "engine/physics/BoxCollider2D.h"
#include "layouts/dialogs/LayoutKit.h"
#include "layouts/main/BattlePrefabs.h"
#include "screens/tutorial/TutorialFinger.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/TutorialStep.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace layout;

namespace {

constexpr int kSteps = 6;
// The text box over the lower battlefield, clear of the top bar and above the slot row
// (canvas units from the bottom edge).
constexpr float kBoxCentreY = 900;
constexpr Vector2 kBoxSize{960, 270};
constexpr float kBoxPadding = 36;
// The finger's picture; its tip is the bottom centre. On a hero's portrait it lands this far
// below the portrait's top edge.
constexpr Vector2 kFingerSize{120, 120};
constexpr float kTipInset = 14;

constexpr engine::Color kBoxFill{0.08f, 0.10f, 0.17f, 0.92f};

// Where a step's finger points, by the widget's name path under "Ui Canvas".
enum class Aim { Box, Portrait, Widget };
struct StepAim {
  Aim aim;
  const char* path;
};
constexpr StepAim kAims[kSteps] = {
    {Aim::Box, ""},
    {Aim::Portrait, "Slots/Slot3"},
    {Aim::Portrait, "Slots/Slot3"},
    {Aim::Widget, "Slots/Slot3/LvUpBtn"},
    {Aim::Widget, "Slots/Slot3/PowerUpBtn"},
    {Aim::Widget, "PlayerUi/AscensionBtn"},
};

// A point of a widget's rect (fractions of its width and height) in the root's units, which are
// canvas units measured from the canvas's centre.
Vector2 PointOf(Transform* root, Transform* widget, Vector2 at) {
  auto* rt = dynamic_cast<engine::RectTransform*>(widget);
  if (!rt) return {0, 0};
  engine::Vector3 c[4];
  rt->GetWorldCorners(c);
  const engine::Vector3 world{c[0].x + (c[2].x - c[0].x) * at.x, c[0].y + (c[2].y - c[0].y) * at.y, c[0].z};
  const engine::Vector3 local = root->InverseTransformPoint(world);
  return {local.x, local.y};
}

// Where the finger's tip goes for a step, in the root's units.
Vector2 TipOf(Transform* canvas, Transform* root, const StepAim& aim) {
  const float boxTop = kBoxCentreY + kBoxSize.y / 2 - 1080;
  if (aim.aim == Aim::Box) return {kBoxSize.x / 2 - 120, boxTop - 40};
  Transform* widget = canvas->Find(aim.path);
  if (!widget) {
    engine::Debug::LogError(std::string("Tutorial layout: no widget \"") + aim.path + "\" to point at");
    return {0, boxTop - kBoxSize.y};
  }
  if (aim.aim == Aim::Portrait) {
    const Vector2 bottom = PointOf(root, widget, {0.5f, 0});
    return {bottom.x, bottom.y + BattlePrefabs::kHeroCentreInSlot + BattlePrefabs::kHeroIconSize / 2 - kTipInset};
  }
  // The widget's centre: the finger then covers as little as it can of what lies above it.
  return PointOf(root, widget, {0.5f, 0.5f});
}

GameObject* BuildStep(Transform* canvas, Transform* root, int no, TutorialManager* manager) {
  auto* overlay = Stretch(Node("TutorialStep" + std::to_string(no), root));
  auto* step = overlay->AddComponent<TutorialStep>();

  auto* box = Place(Node("Box", overlay->transform()), {0.5f, 0}, {0.5f, 0.5f}, {0, kBoxCentreY}, kBoxSize);
  Panel(box, kBoxFill, colors::PanelEdge, false);
  box->set_tag("Tutorial");
  box->set_layer(BattleLayers::Tutorial);
  auto* target = box->AddComponent<engine::BoxCollider2D>();
  target->set_size(kBoxSize);
  target->set_isTrigger(true);
  auto* desc = Stretch(Node("StepDesc", box->transform()), kBoxPadding, kBoxPadding, kBoxPadding, kBoxPadding);
  step->StepDesc = Label(desc, "", metrics::BodySize, colors::Text);

  auto* finger = Place(Node("Finger", overlay->transform()), {0.5f, 0.5f}, {0.5f, 0},
                       TipOf(canvas, root, kAims[no - 1]), kFingerSize);
  Icon(finger, "Finger");
  overlay->AddComponent<TutorialFinger>()->FingerTrf = finger->transform();

  overlay->SetActive(false);
  manager->StepsObj.emplace_back(overlay);
  return overlay;
}

}  // namespace

void BuildTutorial(Transform* uiCanvas, TutorialManager* manager) {
  if (!manager) return;
  auto* root = Stretch(Node("Tutorial", uiCanvas));
  manager->StepsObj.clear();
  for (int no = 1; no <= kSteps; ++no) BuildStep(uiCanvas, root->transform(), no, manager);
  manager->TotalStep = kSteps;
  HudLayer(root, sorting::Panels);
}
