#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine
class RewardIcon;

// The parts every dialog layout is made of: the back panel, the framed content box, its title,
// dividers and bottom buttons, and the reward picture. Canvas units of the 1080 x 2160 frame.
namespace layout {

inline constexpr engine::Vector2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vector2 kTop{0.5f, 1};
inline constexpr engine::Vector2 kBottom{0.5f, 0};

// A full-screen button behind the dialog's content; dim or clear.
engine::Button* BackPanel(engine::Transform* root, engine::Color color);
// The dialog's framed content box, centred (a little above the middle).
engine::GameObject* ContentPanel(engine::Transform* root, engine::Vector2 size, bool raycast = true);
engine::Text* TitleLabel(engine::Transform* panel, const std::string& name);
void Divider(engine::Transform* panel, float fromTop);
// A wide button on the panel's bottom edge, x from the centre.
engine::Button* BottomButton(engine::Transform* panel, const std::string& name, const std::string& labelName,
                             engine::Color face, float x);
// The reward picture (frame, sprite, amount below it, check mark and highlight), side canvas
// units wide, centred at position.
RewardIcon* BuildRewardIcon(engine::Transform* parent, engine::Vector2 position, float side = 300);

}  // namespace layout
