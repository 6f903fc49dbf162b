#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Image;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace engine

// Small builders shared by the main scene's layout and its prefabs. UI sizes are canvas units
// (1080 x 2160 over the view; 108 per world unit).
namespace battle_layout {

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

}  // namespace battle_layout
