#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/pool/ObjectPooler.h"

namespace engine {
class Camera;
class GameObject;
class Image;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace engine

// Small builders shared by the main and dungeon scenes' layouts and their prefabs. UI sizes are canvas units
// (1080 x 2160 over the view; 108 per world unit).
namespace battle_layout {

// World units the camera shows: the 1080 x 2160 canvas at 108 per unit.
inline constexpr float kViewWidth = 10.8f;
inline constexpr float kViewHeight = 21.6f;

// A UI object anchored at one point of its parent (fractions), placed there with the pivot at
// its centre.
engine::GameObject* UiNode(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size);
// A UI object covering its parent.
engine::GameObject* Stretch(const std::string& name, engine::Transform* parent);
// An image of the named sprite of "Sprites/Icons" (an empty name draws a plain rectangle).
engine::Image* AddImage(engine::GameObject* go, const std::string& sprite, engine::Color color = engine::Color::white());
engine::Text* AddText(engine::GameObject* go, const std::string& text, int fontSize,
                      engine::Color color = engine::Color::white());
// A world object with a sprite renderer; sprites of "Sprites/Characters" (an empty name leaves
// it without one until code sets it).
engine::SpriteRenderer* WorldSprite(const std::string& name, engine::Transform* parent, const std::string& sprite,
                                    int sortingOrder);
// The named picture of an atlas ("Sprites/Bgs") stretched over size world units; a generated
// picture of the colour when the name has no art.
engine::SpriteRenderer* WorldArt(const std::string& name, engine::Transform* parent, const std::string& atlas,
                                 const std::string& sprite, engine::Vector2 size, engine::Color fallback,
                                 int sortingOrder);
// A generated picture covering size world units (for bars and backgrounds).
engine::SpriteRenderer* WorldPlaceholder(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                         engine::Color color, int sortingOrder);

// The scene's main camera (tagged "MainCamera") in front of the field, clearing to background.
engine::Camera* MainCamera(engine::Color background);
// A world-space canvas of no size of its own, drawn at sortingOrder among the world's sprites.
engine::GameObject* WorldCanvas(const std::string& name, int sortingOrder);
// The floating numbers on their world canvas over the units, and the effects, installed as the
// battle's DamageNumbers and EffectDisplay.
void BuildNumbersAndEffects();
// Adds a pool of size objects made in advance, unless pools already has one for tag.
void AddPool(std::vector<ObjectPooler::Pool>& pools, const std::string& tag, const std::string& path, int size);
// A pool (no objects made in advance) for every effect resource of the effect table that pools
// has no pool for yet.
void AddEffectPools(std::vector<ObjectPooler::Pool>& pools);

}  // namespace battle_layout
