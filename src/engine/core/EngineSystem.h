#pragma once

namespace engine {

// A part of the engine that takes part in the frame (physics, input, tweens, rendering, audio,
// HTTP polling). Systems are created on first use by the running engine and live until it ends.
// The phases run in this order within a frame:
//   FixedPhase (physics, scaled time) -> InputPhase -> [Starts, Updates, routines]
//   -> TweenPhase -> [LateUpdates] -> RenderPhase -> EndOfFrame.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void FixedPhase() {}
  virtual void InputPhase() {}
  virtual void TweenPhase() {}
  virtual void RenderPhase() {}
  virtual void EndOfFrame() {}
  // Before the world is torn down (engine end).
  virtual void OnShutdown() {}
};

}  // namespace engine
