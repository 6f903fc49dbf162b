#pragma once

namespace engine {

inline constexpr const char* kEngineDemoScene = "EngineDemo";

// Registers a small scene that shows what the engine draws: a placeholder character in a ring,
// a button that reacts to hover and taps, a cool-down wheel, and text in Korean, Japanese and
// English. The game binary shows it until the game registers scenes of its own.
void RegisterEngineDemo();

}  // namespace engine
