/*
 * Creates UI objects, sets their rects and adds images, labels and buttons to them for the
 * code-built layouts. Node makes the object, Stretch or Place gives it a rect and returns the same
 * object, so the calls nest, and a component helper such as Panel or Label finishes the chain.
 * FitLabel builds on Label, and MakeButton on Panel and FitLabel. The rect helpers overwrite
 * anchors, pivot and size, so the last one called decides.
 */
#include "layouts/dialogs/LayoutKit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"

namespace layout {
namespace {
constexpr float kPanelBorder = 40;  // canvas units of the rounded corners
}  // namespace

engine::GameObject* Node(const std::string& name, engine::Transform* parent) {
  return engine::GameObject::CreateUI(name, parent);
}

engine::GameObject* Stretch(engine::GameObject* go, float left, float bottom, float right, float top) {
  auto* rt = go->rectTransform();
  rt->SetAnchors({0, 0}, {1, 1});
  rt->set_pivot({0.5f, 0.5f});
  rt->set_offsetMin({left, bottom});
  // offsetMax is measured from the parent's top right corner, so insets are negated to point
  // inwards. Negative insets enlarge the object: -8 on every side makes a 160 square 176.
  rt->set_offsetMax({-right, -top});
  return go;
}

engine::GameObject* Place(engine::GameObject* go, engine::Vector2 anchor, engine::Vector2 position,
                          engine::Vector2 size) {
  // With the pivot on the anchor, a corner is placed by that same corner: anchor {0, 1} and
  // position {70, -170} put the top left corner 70 in and 170 down.
  return Place(go, anchor, anchor, position, size);
}

engine::GameObject* Place(engine::GameObject* go, engine::Vector2 anchor, engine::Vector2 pivot,
                          engine::Vector2 position, engine::Vector2 size) {
  auto* rt = go->rectTransform();
  // Both anchors meet in one point, which makes sizeDelta the actual size rather than a difference
  // from the parent's.
  rt->SetAnchors(anchor, anchor);
  rt->set_pivot(pivot);
  rt->set_sizeDelta(size);
  rt->set_anchoredPosition(position);
  return go;
}

engine::Canvas* HudLayer(engine::GameObject* go, int sortingOrder) {
  auto* canvas = go->GetComponent<engine::Canvas>();
  // Reuses a canvas already there, so calling again just changes the order.
  if (!canvas) canvas = go->AddComponent<engine::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = sortingOrder;
  return canvas;
}

engine::Image* Fill(engine::GameObject* go, engine::Color color, bool raycast) {
  auto* img = go->AddComponent<engine::Image>();
  img->color = color;
  img->raycastTarget = raycast;
  return img;
}

engine::Image* Panel(engine::GameObject* go, engine::Color fill, engine::Color edge, bool raycast) {
  auto* img = go->AddComponent<engine::Image>();
  img->type = engine::Image::Type::Sliced;
  img->raycastTarget = raycast;
  auto* atlas = engine::SpriteAtlas::Get("Sprites/Ui");
  auto face = atlas->GetSprite("Panel_Face");
  auto rim = atlas->GetSprite("Panel_Rim");
  // Both art files are needed. If either is missing, a placeholder carries the fill and edge
  // colours itself, so the image is not tinted and gets no rim child.
  if (!face->hasFile() || !rim->hasFile()) {
    auto sprite = engine::Sprite::MakePlaceholder("Panel", {128, 128},
                                                  {engine::SpritePlaceholder::Shape::RoundedBox, fill, edge, ""});
    sprite->border = {kPanelBorder, kPanelBorder, kPanelBorder, kPanelBorder};
    img->sprite = std::move(sprite);
    return img;
  }
  // The face art is 80 % grey so that its highlight comes out brighter than the fill.
  constexpr float kFaceGrey = 0.8f;
  for (const auto& s : {face, rim}) s->border = {kPanelBorder, kPanelBorder, kPanelBorder, kPanelBorder};
  img->sprite = face;
  // Dividing by the grey cancels it: 0.22 becomes 0.275, and 0.275 * 0.8 is 0.22 again. Fill
  // values above 0.8 are capped at 1 and come out darker than asked.
  img->color = {std::min(1.0f, fill.r / kFaceGrey), std::min(1.0f, fill.g / kFaceGrey),
                std::min(1.0f, fill.b / kFaceGrey), fill.a};
  // The rim is a separate child because its tint differs from the face's. It leaves its centre
  // open, and fades with the fill: an opaque edge on a 0.85 fill gets alpha 0.85.
  auto* rimImg = Stretch(Node("Rim", go->transform()))->AddComponent<engine::Image>();
  rimImg->sprite = rim;
  rimImg->type = engine::Image::Type::Sliced;
  rimImg->fillCenter = false;
  rimImg->color = {edge.r, edge.g, edge.b, edge.a * fill.a};
  rimImg->raycastTarget = false;
  return img;
}

engine::Image* Icon(engine::GameObject* go, const std::string& spriteName) {
  auto* img = go->AddComponent<engine::Image>();
  img->sprite = engine::SpriteAtlas::Get("Sprites/Icons")->GetSprite(spriteName);
  img->preserveAspect = true;
  img->raycastTarget = false;
  return img;
}

engine::Text* Label(engine::GameObject* go, const std::string& text, int size, engine::Color color,
                    engine::TextAnchor alignment, bool bold) {
  auto* t = go->AddComponent<engine::Text>();
  t->text = text;
  t->fontSize = size;
  t->color = color;
  t->alignment = alignment;
  t->bold = bold;
  t->resizeTextForBestFit = true;
  t->resizeTextMaxSize = size;
  // For example, 44 may shrink to 26 and 30 to 20, while a size of 16 stays 16.
  t->resizeTextMinSize = metrics::ShrinkLimit(size);
  return t;
}

engine::Text* FitLabel(engine::GameObject* go, const std::string& text, int size, int minSize, engine::Color color,
                       bool bold) {
  auto* t = Label(go, text, size, color, engine::TextAnchor::MiddleCenter, bold);
  t->resizeTextForBestFit = true;
  t->resizeTextMaxSize = size;
  // Replaces the limit Label has just set, so the caller's minSize counts even below
  // metrics::MinTextSize.
  t->resizeTextMinSize = minSize;
  return t;
}

engine::Button* MakeButton(const std::string& name, engine::Transform* parent, engine::Color face,
                           const std::string& labelName, int labelSize) {
  auto* go = Node(name, parent);
  // The edge is the face colour at 55 %. Panel's default leaves raycasts on, which the button
  // needs to be tapped.
  auto* img = Panel(go, face, {face.r * 0.55f, face.g * 0.55f, face.b * 0.55f, 1});
  auto* btn = go->AddComponent<engine::Button>();
  btn->targetGraphic = img;
  if (!labelName.empty())
    FitLabel(Stretch(Node(labelName, go->transform()), 16, 8, 16, 8), "", labelSize, labelSize / 2, colors::Text, true);
  return btn;
}

engine::Text* ButtonLabel(engine::Button* button) {
  // Null in gives null out. A button made with an empty labelName has no label from MakeButton to
  // find.
  return button ? button->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
}

}  // namespace layout
