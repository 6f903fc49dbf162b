#pragma once

namespace engine {

// The engine's clocks, advanced once per frame by the engine; game code reads them and sets
// timeScale (the global game speed).
struct Time {
  static inline float deltaTime = 0;           // seconds of game time this frame (scaled, capped)
  static inline float unscaledDeltaTime = 0;   // seconds of real time this frame, uncapped
  static inline double time = 0;               // seconds of game time since start
  static inline double unscaledTime = 0;       // seconds of real time since start (frames' sum)
  static inline double realtimeSinceStartup = 0;
  static inline float timeScale = 1;
  static inline int frameCount = 0;
  static inline float fixedDeltaTime = 0.02f;  // physics step, seconds of game time
  static inline float maximumDeltaTime = 1.0f / 3.0f;

  static void Reset();
  // Advances the clocks by one frame of dt real seconds.
  static void Advance(double dt);
};

}  // namespace engine
