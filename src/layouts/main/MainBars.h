#pragma once

namespace engine {
class Transform;
}

// Builds the main screen's top bar, bottom bar and fold-out menu under the "Ui Canvas" object of
// the "Main" scene. The "Main" scene's layout calls it.
void BuildMainBars(engine::Transform* uiCanvas);
