/*
 * Builds the pieces that dialog layouts are put together from, and leaves each dialog to choose
 * sizes, names and order. Most functions make a new child under the given parent; Picture instead
 * adds an image to an object the caller has already placed. Creation order matters, since later
 * siblings draw over earlier ones: the back panel comes first, then the content panel, then
 * whatever goes inside it. Texts start empty and are set by the screens.
 */
#include "layouts/dialogs/DialogKit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "layouts/dialogs/LayoutKit.h"
#include "screens/dialog/DialogController.h"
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

// With raycast false the panel lets taps through to whatever lies behind it, such as the back
// panel.
GameObject* ContentPanel(Transform* root, Vector2 size, float y, bool raycast) {
  auto* go = Place(Node("Panel", root), kCentre, {0, y}, size);
  Panel(go, colors::Panel, colors::PanelEdge, raycast);
  return go;
}

engine::Text* TitleLabel(Transform* panel, const std::string& name, float width) {
  auto* go = Place(Node(name, panel), kTop, {0, -metrics::PanelPadding}, {width, 96});
  return FitLabel(go, "", metrics::TitleSize, metrics::BodySize, colors::Title, true);
}

void Divider(Transform* panel, float fromTop) {
  Fill(Place(Node("Divider", panel), kTop, {0, -fromTop}, {680, 4}), colors::PanelEdge);
}

engine::Button* BottomButton(Transform* panel, const std::string& name, const std::string& labelName,
                             engine::Color face, float x) {
  // At 360 units wide, a pair placed at x -200 and 200 covers -380 to -20 and 20 to 380, which
  // leaves a gap of 40 between them.
  auto* btn = MakeButton(name, panel, face, labelName);
  Place(btn->gameObject(), kBottom, {x, metrics::PanelPadding}, {360, metrics::ButtonHeight});
  return btn;
}

void CloseButton(DialogController* dialog, Transform* panel, float width) {
  auto* btn = MakeButton("CloseBtn", panel, colors::Neutral, "CloseBtnText");
  Place(btn->gameObject(), {0.5f, 0}, {0, metrics::PanelPadding - 12}, {width, 120});
  dialog->CloseBtn = btn;
  dialog->CloseBtnText = ButtonLabel(btn);
}

engine::Image* Picture(engine::GameObject* go) {
  auto* img = go->AddComponent<engine::Image>();
  img->preserveAspect = true;
  img->raycastTarget = false;
  return img;
}

engine::Transform* ScrollList(Transform* panel, float top, float bottom, float spacing) {
  // The insets run left, bottom, right, top, so the function's top and bottom change places here.
  // In a box 1640 high, a top of 300 and a bottom of 200 leave a viewport of 1140.
  auto* view = Stretch(Node("Scroll", panel), 24, bottom, 24, top);
  Fill(view, colors::Clear, true);
  view->AddComponent<engine::RectMask2D>();
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->movementType = engine::ScrollRect::MovementType::Clamped;
  auto* content = Node("List", view->transform());
  auto* rt = content->rectTransform();
  // The content spans the viewport's width and hangs from its top edge. The fitter sets the height
  // from the rows, so the zero height below is only a starting value.
  rt->SetAnchors({0, 1}, {1, 1});
  rt->set_pivot({0.5f, 1});
  rt->set_sizeDelta({0, 0});
  auto* list = content->AddComponent<engine::VerticalLayoutGroup>();
  list->spacing = spacing;
  list->padding = {0, 0, 8, 8};
  list->childAlignment = engine::TextAnchor::UpperCenter;
  content->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  scroll->content = rt;
  return content->transform();
}

RewardIcon* BuildRewardIcon(Transform* parent, Vector2 position, float side) {
  // The measures below are drawn for a side of 300 and scaled by k. A side of 150 gives k = 0.5: a
  // picture of 95, and an amount label 280 wide and 42 high with text between 28 and 20.
  const float k = side / 300;
  auto* go = Place(Node("RewardIcon", parent), kCentre, position, {side, side});
  auto* icon = go->AddComponent<RewardIcon>();
  auto* frame = Stretch(Node("FrameImg", go->transform()));
  icon->FrameImg = Icon(frame, "RewardFrame");
  auto* picture = Place(Node("IconImg", go->transform()), kCentre, {0, 0}, {190 * k, 190 * k});
  icon->IconImg = Icon(picture, "Gold");
  // The top pivot on the frame's bottom edge hangs the amount below the icon, outside its side by
  // side square, so callers must leave room there. The width follows 560 * k except for sides
  // under about 23, where side + 20 is larger.
  auto* amount = Place(Node("Amount", go->transform()), kBottom, {0.5f, 1}, {0, -12 * k},
                       {std::max(560 * k, side + 20), 84 * k});
  icon->Amount = FitLabel(amount, "", static_cast<int>(56 * k), static_cast<int>(std::max(20.0f, 34 * k)), colors::Text,
                          true);
  auto* check = Place(Node("CheckObj", go->transform()), {1, 1}, {-40 * k, -40 * k}, {96 * k, 96 * k});
  Icon(check, "CheckGreen");
  // The check mark and the highlight start hidden; the references stored in the icon let its owner
  // switch them on.
  check->SetActive(false);
  icon->CheckObj = check;
  // Negative insets push the highlight out past the frame on all four sides, by 12 units at full
  // size.
  auto* selected = Stretch(Node("SelectedFrame", go->transform()), -12 * k, -12 * k, -12 * k, -12 * k);
  icon->SelectedFrame = Icon(selected, "SelectedFrameYellow");
  selected->SetActive(false);
  icon->Btn = go->AddComponent<engine::Button>();
  return icon;
}

}  // namespace layout
