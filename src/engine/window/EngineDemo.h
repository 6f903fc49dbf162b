#pragma once

namespace engine {

inline constexpr const char* kEngineDemoScene = "EngineDemo";

// Registers a small scene that shows what the engine draws: a placeholder character in a ring,
// a button that reacts to hover and taps, a cool-down wheel, and text in Korean, Japanese and
// English. The game binary shows it when no game scene is registered.
void RegisterEngineDemo();

}  // namespace engine
