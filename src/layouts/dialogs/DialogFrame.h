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

// The parts every framed dialog is made of: the back panel, the framed box between the top bar
// and the bottom bar, its title, the close button on its bottom edge and a scrolling list.
namespace layout::frame {

// Canvas units left between the top bar and the bottom bar.
inline constexpr float kTallHeight = 1640;
inline constexpr float kTallCentreY = -20;

// A full-screen button behind the dialog's content, dim or clear; a catch-all that does not
// tint when pressed.
engine::Button* BackPanel(engine::Transform* root, engine::Color color = colors::Dim);
// The framed content box named "Panel", centred at y.
engine::GameObject* Box(engine::Transform* root, engine::Vector2 size, float y = kTallCentreY);
// The title label at the top of the box.
engine::Text* Title(engine::Transform* box, const std::string& name, float width = 760);
// "CloseBtn" with its "CloseBtnText" on the box's bottom edge, wired into the dialog.
void CloseButton(DialogController* dialog, engine::Transform* box, float width = 360);
// An image whose picture the screen sets from its data (none until then).
engine::Image* Picture(engine::GameObject* go);
// A vertical scrolling list filling the box between top and bottom insets; returns the content
// that the rows go under (stacked top down, spacing between them).
engine::Transform* ScrollList(engine::Transform* box, float top, float bottom, float spacing = 18);

}  // namespace layout::frame
