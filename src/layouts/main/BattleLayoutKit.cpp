/*
 * Creates single UI and world objects with their components already set, so that scene and prefab
 * builders only have to combine them. World pictures come from an atlas, and WorldArt falls back
 * to WorldPlaceholder when the art has no file. BuildNumbersAndEffects connects the battle's
 * number and effect ports to their managers, while the pool functions only extend a list that the
 * caller later gives to an ObjectPooler. The builders hand back plain pointers to what they made,
 * for the caller to wire further.
 */
#include "layouts/main/BattleLayoutKit.h"

#include <algorithm>

#include "battle/ports/CombatPorts.h"
#include "combat/effects/EffectManager.h"
#include "combat/effects/FloatingTextManager.h"
#include "data/tables/CsvData.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "layouts/main/BattlePrefabs.h"

namespace battle_layout {
namespace {
// Best fit does not shrink a label below this, unless the label's own size is already smaller.
constexpr int kMinTextSize = 16;
}  // namespace

engine::GameObject* UiNode(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size) {
  auto* go = engine::GameObject::CreateUI(name, parent);
  auto* rt = go->rectTransform();
  // Both anchors at the same point make sizeDelta the object's real size, so it does not change
  // with the parent.
  rt->SetAnchors(anchor, anchor);
  rt->set_pivot({0.5f, 0.5f});
  rt->set_sizeDelta(size);
  rt->set_anchoredPosition(position);
  return go;
}

engine::GameObject* Stretch(const std::string& name, engine::Transform* parent) {
  auto* go = engine::GameObject::CreateUI(name, parent);
  auto* rt = go->rectTransform();
  rt->SetAnchors({0, 0}, {1, 1});
  // With the anchors on opposite corners sizeDelta is added to the parent's size, so zero means
  // exactly as large as the parent.
  rt->set_sizeDelta({0, 0});
  rt->set_anchoredPosition({0, 0});
  return go;
}

engine::Image* AddImage(engine::GameObject* go, const std::string& sprite, engine::Color color) {
  auto* img = go->AddComponent<engine::Image>();
  // An empty name leaves the sprite unset, and the image then shows as a rectangle of the colour.
  if (!sprite.empty()) img->sprite = engine::SpriteAtlas::Get("Sprites/Icons")->GetSprite(sprite);
  img->color = color;
  return img;
}

engine::Text* AddText(engine::GameObject* go, const std::string& text, int fontSize, engine::Color color) {
  auto* label = go->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  label->alignment = engine::TextAnchor::MiddleCenter;
  label->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  // Long translations and large numbers shrink into the box.
  label->resizeTextForBestFit = true;
  label->resizeTextMaxSize = fontSize;
  // The lower limit is three fifths of the size but at least 16, and never above the size itself:
  // 40 gives 24, 20 gives 16 and 10 stays 10.
  label->resizeTextMinSize = std::min(fontSize, std::max(kMinTextSize, fontSize * 3 / 5));
  return label;
}

engine::SpriteRenderer* WorldSprite(const std::string& name, engine::Transform* parent, const std::string& sprite,
                                    int sortingOrder) {
  auto* go = engine::GameObject::Create(name, parent);
  auto* renderer = go->AddComponent<engine::SpriteRenderer>();
  if (!sprite.empty()) renderer->sprite = engine::SpriteAtlas::Get("Sprites/Characters")->GetSprite(sprite);
  renderer->sortingOrder = sortingOrder;
  return renderer;
}

engine::SpriteRenderer* WorldPlaceholder(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                         engine::Color color, int sortingOrder) {
  auto* go = engine::GameObject::Create(name, parent);
  auto* renderer = go->AddComponent<engine::SpriteRenderer>();
  engine::SpritePlaceholder look;
  look.shape = engine::SpritePlaceholder::Shape::Box;
  look.color = color;
  look.accent = color;
  // Pictures have 100 pixels per world unit, so a size of 10.8 x 21.6 becomes 1080 x 2160 pixels.
  // The object's scale can therefore stay at 1.
  renderer->sprite = engine::Sprite::MakePlaceholder(name, size * 100.0f, look);
  renderer->sortingOrder = sortingOrder;
  return renderer;
}

engine::SpriteRenderer* WorldArt(const std::string& name, engine::Transform* parent, const std::string& atlas,
                                 const std::string& sprite, engine::Vector2 size, engine::Color fallback,
                                 int sortingOrder) {
  auto picture = engine::SpriteAtlas::Get(atlas)->GetSprite(sprite);
  // GetSprite has to return an object even for a name without art, as it is asked here whether a
  // file stands behind it.
  if (!picture->hasFile()) return WorldPlaceholder(name, parent, size, fallback, sortingOrder);
  auto* go = engine::GameObject::Create(name, parent);
  auto* renderer = go->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = picture;
  renderer->sortingOrder = sortingOrder;
  const engine::Vector2 natural = picture->worldSize();
  // Each axis is scaled on its own, so the picture fills the size exactly and may be distorted:
  // one of 5.4 x 21.6 units stretched to 10.8 x 21.6 gets the scales 2 and 1.
  go->transform()->set_localScale({size.x / natural.x, size.y / natural.y, 1});
  return renderer;
}

engine::Camera* MainCamera(engine::Color background) {
  auto* go = engine::GameObject::Create("Main Camera");
  go->set_tag("MainCamera");
  // Sprites lie at z 0 by default, so the camera stands back from them to have them in front of
  // it.
  go->transform()->set_position({0, 0, -10});
  auto* cam = go->AddComponent<engine::Camera>();
  cam->backgroundColor = background;
  return cam;
}

engine::GameObject* WorldCanvas(const std::string& name, int sortingOrder) {
  auto* go = engine::GameObject::CreateUI(name);
  auto* canvas = go->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::Canvas::RenderMode::WorldSpace;
  canvas->sortingOrder = sortingOrder;
  // With no size, every anchor of a child falls on the canvas's origin, so a child's position
  // counts from there.
  go->rectTransform()->set_sizeDelta({0, 0});
  return go;
}

void BuildNumbersAndEffects() {
  auto* numbers = engine::GameObject::Create("FloatingTextManager")->AddComponent<FloatingTextManager>();
  // The numbers float over the units and under the screens.
  numbers->Root = WorldCanvas(BattlePrefabs::kFloatingTextCanvas, 32)->transform();
  DamageNumbers::Install(*numbers, numbers);
  // The effect display is installed only if an EffectManager exists; otherwise the port is left as
  // it was.
  if (EffectManager* fx = EffectManager::Ins()) EffectDisplay::Install(*fx, fx);
}

void AddPool(std::vector<ObjectPooler::Pool>& pools, const std::string& tag, const std::string& path, int size) {
  // The first pool for a tag wins: a later call with another path or size changes nothing.
  if (std::any_of(pools.begin(), pools.end(), [&](const auto& p) { return p.tag == tag; })) return;
  pools.push_back({tag, path, size});
}

void AddEffectPools(std::vector<ObjectPooler::Pool>& pools) {
  // Several rows may name one resource, and AddPool drops the repeats. The resource name is the
  // pool's tag and also the end of its prefab path.
  for (const auto& [id, row] : CsvData::Ins()->FxChart)
    if (!row.FxResource.empty()) AddPool(pools, row.FxResource, BattlePrefabs::EffectPath(row.FxResource), 0);
}

}  // namespace battle_layout
