#pragma once

namespace engine {
class Transform;
}

// Builds the main screen's top bar ("TopBar", the top 250 canvas units), the fold-out menu
// ("PlayerMenu") and the bottom bar ("PlayerUi", the bottom 210 units) under the "Ui Canvas"
// object of the "Main" scene; the battlefield's layout keeps clear of both bars. The bars are
// placed in front of an existing "Dialog" child, so dialogs always draw over them, and each bar
// draws in the HUD's sorting order, above every battlefield sprite. The "Main" scene's layout
// calls it.
void BuildMainBars(engine::Transform* uiCanvas);

// The bars' heights on the 1080 x 2160 canvas.
inline constexpr float kTopBarHeight = 250;
inline constexpr float kBottomBarHeight = 210;
