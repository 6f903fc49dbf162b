#pragma once

// Builds the "Main" scene: camera, object pools for every tag the tables use, the stage
// manager, the battlefield (field, walls, wall lines, moat), the wall slots and banners on the
// "Ui Canvas", the main-screen bars, the fade panels and the "Dialog" parent of all dialogs.
// The tables must be loadable when it runs.
void BuildMainScene();
