/*
 * Builds the shared parts of a framed dialog as objects under the transform the caller passes in,
 * and returns the piece the caller still has to fill or wire. Labels start empty, because the
 * screen supplies the text. Later siblings draw over earlier ones, so a dialog makes its back
 * panel first and its box after it; the title, the close button and the list then go inside the
 * box.
 */
#include "layouts/dialogs/DialogFrame.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "screens/dialog/DialogController.h"

namespace layout::frame {

engine::Button* BackPanel(engine::Transform* root, engine::Color color) {
  auto* go = Stretch(Node("BackPanelBtn", root));
  auto* img = Fill(go, color, true);
  auto* btn = go->AddComponent<engine::Button>();
  btn->targetGraphic = img;
  btn->pressedColor = btn->highlightedColor = engine::Color::white();
  return btn;
}

engine::GameObject* Box(engine::Transform* root, engine::Vector2 size, float y) {
  auto* go = Place(Node("Panel", root), {0.5f, 0.5f}, {0, y}, size);
  Panel(go, colors::Panel, colors::PanelEdge, true);
  return go;
}

engine::Text* Title(engine::Transform* box, const std::string& name, float width) {
  auto* go = Place(Node(name, box), {0.5f, 1}, {0, -metrics::PanelPadding}, {width, 96});
  return FitLabel(go, "", metrics::TitleSize, metrics::BodySize, colors::Title, true);
}

void CloseButton(DialogController* dialog, engine::Transform* box, float width) {
  auto* btn = MakeButton("CloseBtn", box, colors::Neutral, "CloseBtnText");
  Place(btn->gameObject(), {0.5f, 0}, {0, metrics::PanelPadding - 12}, {width, 120});
  // The dialog gets both references here, so a layout that calls this must not assign another
  // button to CloseBtn afterwards.
  dialog->CloseBtn = btn;
  dialog->CloseBtnText = ButtonLabel(btn);
}

engine::Image* Picture(engine::GameObject* go) {
  auto* img = go->AddComponent<engine::Image>();
  img->preserveAspect = true;
  img->raycastTarget = false;
  return img;
}

engine::Transform* ScrollList(engine::Transform* box, float top, float bottom, float spacing) {
  auto* view = Stretch(Node("Scroll", box), 24, bottom, 24, top);
  // The clear image gives the viewport something to hit, so a drag can also start in the gaps
  // between rows.
  Fill(view, colors::Clear, true);
  view->AddComponent<engine::RectMask2D>();
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->movementType = engine::ScrollRect::MovementType::Clamped;
  auto* content = Node("List", view->transform());
  auto* rt = content->rectTransform();
  // Anchored across the top edge with a top pivot, the content keeps the viewport's width and
  // grows downwards as rows are added; its height comes from the fitter below.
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

}  // namespace layout::frame
