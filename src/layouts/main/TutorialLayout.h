#pragma once

namespace engine {
class Transform;
}
class TutorialManager;

// Builds the first-play tutorial's step overlays under the "Main" scene's "Ui Canvas" and hands
// them to the manager: for each step a text box that is also the tap target (tagged "Tutorial"
// on the tutorial touch layer) and a pointing finger aimed at the widget the step is about. The
// overlays draw above the bars and below the full-screen fades and the dialogs, and take no UI
// hits, so a tap on the box reaches the battlefield's input. Needs the slots and the bars built
// and the canvas placed over the view.
void BuildTutorial(engine::Transform* uiCanvas, TutorialManager* manager);
