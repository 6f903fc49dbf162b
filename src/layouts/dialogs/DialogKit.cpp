#include "layouts/dialogs/DialogKit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "layouts/dialogs/LayoutKit.h"
#include "screens/reward/RewardIcon.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector2;

namespace layout {

engine::Button* BackPanel(Transform* root, engine::Color color) {
  auto* go = Stretch(Node("BackPanelBtn", root));
  auto* img = Fill(go, color, true);
  auto* btn = go->AddComponent<engine::Button>();
  btn->targetGraphic = img;
  // The panel is a catch-all, so it does not tint when pressed.
  btn->pressedColor = btn->highlightedColor = engine::Color::white();
  return btn;
}

GameObject* ContentPanel(Transform* root, Vector2 size, bool raycast) {
  auto* go = Place(Node("Panel", root), kCentre, {0, 60}, size);
  Panel(go, colors::Panel, colors::PanelEdge, raycast);
  return go;
}

engine::Text* TitleLabel(Transform* panel, const std::string& name) {
  auto* go = Place(Node(name, panel), kTop, {0, -metrics::PanelPadding}, {760, 96});
  return FitLabel(go, "", metrics::TitleSize, metrics::BodySize, colors::Title, true);
}

void Divider(Transform* panel, float fromTop) {
  Fill(Place(Node("Divider", panel), kTop, {0, -fromTop}, {680, 4}), colors::PanelEdge);
}

engine::Button* BottomButton(Transform* panel, const std::string& name, const std::string& labelName,
                             engine::Color face, float x) {
  auto* btn = MakeButton(name, panel, face, labelName);
  Place(btn->gameObject(), kBottom, {x, metrics::PanelPadding}, {360, metrics::ButtonHeight});
  return btn;
}

RewardIcon* BuildRewardIcon(Transform* parent, Vector2 position, float side) {
  const float k = side / 300;
  auto* go = Place(Node("RewardIcon", parent), kCentre, position, {side, side});
  auto* icon = go->AddComponent<RewardIcon>();
  auto* frame = Stretch(Node("FrameImg", go->transform()));
  icon->FrameImg = Icon(frame, "RewardFrame");
  auto* picture = Place(Node("IconImg", go->transform()), kCentre, {0, 0}, {190 * k, 190 * k});
  icon->IconImg = Icon(picture, "Gold");
  auto* amount = Place(Node("Amount", go->transform()), kBottom, {0.5f, 1}, {0, -12 * k},
                       {std::max(560 * k, side + 20), 84 * k});
  icon->Amount = FitLabel(amount, "", static_cast<int>(56 * k), static_cast<int>(std::max(20.0f, 34 * k)), colors::Text,
                          true);
  auto* check = Place(Node("CheckObj", go->transform()), {1, 1}, {-40 * k, -40 * k}, {96 * k, 96 * k});
  Icon(check, "CheckGreen");
  check->SetActive(false);
  icon->CheckObj = check;
  auto* selected = Stretch(Node("SelectedFrame", go->transform()), -12 * k, -12 * k, -12 * k, -12 * k);
  icon->SelectedFrame = Icon(selected, "SelectedFrameYellow");
  selected->SetActive(false);
  icon->Btn = go->AddComponent<engine::Button>();
  return icon;
}

}  // namespace layout
