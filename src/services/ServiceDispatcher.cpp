/*
 * Post stamps each callback with an earliest frame, a due time and a running number; InputPhase
 * takes out the entries that meet both limits, sorts them and runs them.
 */
#include "services/ServiceDispatcher.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"

namespace services {

void ServiceDispatcher::Post(std::function<void()> callback, double delaySeconds) {
  engine::Engine* eng = engine::Engine::Current();
  if (!eng) {
    engine::Debug::LogError("Services: no running engine to deliver a callback to; it is dropped");
    return;
  }
  auto& self = eng->System<ServiceDispatcher>();
  // A negative, NaN or infinite delay counts as zero; the callback still waits for the next frame.
  const double delay = std::isfinite(delaySeconds) && delaySeconds > 0 ? delaySeconds : 0;
  self.entries_.push_back(
      {engine::Time::frameCount + 1, engine::Time::unscaledTime + delay, self.nextOrder_++, std::move(callback)});
}

size_t ServiceDispatcher::Pending() {
  engine::Engine* eng = engine::Engine::Current();
  const auto* self = eng ? eng->FindSystem<ServiceDispatcher>() : nullptr;
  return self ? self->entries_.size() : 0;
}

void ServiceDispatcher::InputPhase() {
  if (entries_.empty()) return;
  // A hair of slack, so a delay of whole frames lands on its frame despite rounding.
  const double now = engine::Time::unscaledTime + 1e-9;
  std::vector<Entry> due;
  // Due entries leave the list before any callback runs, so a callback can call Post without
  // disturbing this walk; its new entry waits for a later frame.
  std::erase_if(entries_, [&](Entry& e) {
    if (e.notBeforeFrame > engine::Time::frameCount || e.dueTime > now) return false;
    due.push_back(std::move(e));
    return true;
  });
  // std::sort is not stable, so the posting number settles equal due times.
  std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
    return a.dueTime != b.dueTime ? a.dueTime < b.dueTime : a.order < b.order;
  });
  for (auto& e : due) engine::Guarded("service callback", e.callback);
}

}  // namespace services
