#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/ui/PointerEvents.h"

// Press and hold repeats an action: the first repeat 1.2 s after the press, then each gap
// 0.01 s shorter down to 0.01 s. Only the pointer going up ends it; a failed action does not.
// The button's own tap listener still does its single action.
class HoldRepeat : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  void OnPointerDown(const engine::PointerEventData& e) override;
  void OnPointerUp(const engine::PointerEventData& e) override;

 protected:
  // Game time (scaled, halted while time is stopped) or real time.
  virtual bool RealTime() const = 0;
  virtual void Repeat() = 0;

 private:
  engine::Routine DownSeq();
  engine::YieldValue Wait(float seconds) const;
  std::vector<engine::Coroutine> running_;
};
