/*
 * A press starts a coroutine that waits, then calls the subclass's Repeat() in an endless loop; a
 * release stops each coroutine started since the previous release.
 */
#include "screens/slots/HoldRepeat.h"

void HoldRepeat::OnPointerDown(const engine::PointerEventData&) { running_.push_back(StartCoroutine(DownSeq())); }

void HoldRepeat::OnPointerUp(const engine::PointerEventData&) {
  for (const auto& c : running_)
    if (c.valid()) StopCoroutine(c);
  running_.clear();
}

engine::YieldValue HoldRepeat::Wait(float seconds) const {
  if (RealTime()) return engine::WaitForSecondsRealtime{seconds};
  return engine::WaitForSeconds{seconds};
}

engine::Routine HoldRepeat::DownSeq() {
  co_await Wait(1);
  // Single precision, as the gaps were tuned.
  float t = 0;
  co_await Wait((1 - t) * 0.2f);
  for (;;) {
    Repeat();
    t += 0.05f;
    // The cap keeps the wait near 0.05 * 0.2 = 0.01 s instead of reaching zero.
    if (t >= 1) t = 0.95f;
    co_await Wait((1 - t) * 0.2f);
  }
}
