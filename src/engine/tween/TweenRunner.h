#pragma once
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/tween/Tween.h"

namespace engine {

// Drives the live tweens once per frame in the tween phase, in creation order, each by its own
// clock (Time::deltaTime or Time::unscaledDeltaTime). Created by the first tween of an engine;
// its tweens end with the engine, silently.
class TweenRunner final : public EngineSystem {
 public:
  void TweenPhase() override;
  void OnShutdown() override;

  void Add(TweenPtr tween);
  // Live tweens outside sequences, in creation order (a copy: callbacks may change the list).
  std::vector<TweenPtr> Live() const;
  Ease defaultEase = Ease::OutQuad;

 private:
  void Prune();

  std::vector<TweenPtr> tweens_;
};

}  // namespace engine
