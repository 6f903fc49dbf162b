#pragma once
#include <string>

#include "engine/core/Math.h"
#include "layouts/dialogs/LayoutKit.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class DialogController;
class RewardIcon;

// The parts every dialog layout is made of: the back panel, the framed content box, its title,
// dividers, bottom buttons and the close button, a scrolling list, and the reward picture.
// Canvas units of the 1080 x 2160 frame.
namespace layout {

inline constexpr engine::Vector2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vector2 kTop{0.5f, 1};
inline constexpr engine::Vector2 kBottom{0.5f, 0};
// Centre of a content box: a little above the middle of the screen.
inline constexpr float kContentCentreY = 60;
// A tall box fills the canvas units left between the top bar and the bottom bar.
inline constexpr float kTallHeight = 1640;
inline constexpr float kTallCentreY = -20;

// A full-screen button behind the dialog's content, dim or clear; a catch-all that does not
// tint when pressed.
engine::Button* BackPanel(engine::Transform* root, engine::Color color = colors::Dim);
// The dialog's framed content box named "Panel", centred at y.
engine::GameObject* ContentPanel(engine::Transform* root, engine::Vector2 size, float y = kContentCentreY,
                                 bool raycast = true);
// The title label at the top of the box.
engine::Text* TitleLabel(engine::Transform* panel, const std::string& name, float width = 760);
void Divider(engine::Transform* panel, float fromTop);
// A wide button on the panel's bottom edge, x from the centre.
engine::Button* BottomButton(engine::Transform* panel, const std::string& name, const std::string& labelName,
                             engine::Color face, float x);
// "CloseBtn" with its "CloseBtnText" on the box's bottom edge, wired into the dialog.
void CloseButton(DialogController* dialog, engine::Transform* panel, float width = 360);
// An image whose picture the screen sets from its data (none until then).
engine::Image* Picture(engine::GameObject* go);
// A vertical scrolling list filling the box between top and bottom insets; returns the content
// that the rows go under (stacked top down, spacing between them).
engine::Transform* ScrollList(engine::Transform* panel, float top, float bottom, float spacing = 18);
// The reward picture (frame, sprite, amount below it, check mark and highlight), side canvas
// units wide, centred at position.
RewardIcon* BuildRewardIcon(engine::Transform* parent, engine::Vector2 position, float side = 300);

}  // namespace layout
