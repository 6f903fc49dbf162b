#pragma once

namespace engine {
class Transform;
}

// Builds the main screen's top bar ("TopBar", the top 250 canvas units), the fold-out menu
// ("PlayerMenu") and the bottom bar ("PlayerUi", the bottom 210 units) under the "Ui Canvas"
// object of the "Main" scene; the battlefield's layout keeps clear of both bars. The bars are
// placed in front of an existing "Dialog" child, so dialogs always draw over them. The "Main"
// scene's layout calls it.
void BuildMainBars(engine::Transform* uiCanvas);
