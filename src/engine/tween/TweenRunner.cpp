#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine {

void TweenRunner::Add(TweenPtr tween) { tweens_.push_back(std::move(tween)); }

void TweenRunner::TweenPhase() {
  // Tweens added during the pass (by callbacks) have this frame as their creation frame and
  // wait for the next one.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    const TweenPtr t = tweens_[i];
    if (!t->IsActive() || t->parent_ || t->createdFrame_ >= Time::frameCount) continue;
    if (!t->TargetAlive()) {
      t->KillInternal(false);
      continue;
    }
    t->Advance(t->unscaled_ ? Time::unscaledDeltaTime : Time::deltaTime);
  }
  Prune();
}

void TweenRunner::OnShutdown() {
  for (const auto& t : tweens_) {
    t->KillChildren();
    t->KillInternal(false);
  }
  tweens_.clear();
}

std::vector<TweenPtr> TweenRunner::Live() const {
  std::vector<TweenPtr> out;
  for (const auto& t : tweens_)
    if (t->IsActive() && !t->parent_) out.push_back(t);
  return out;
}

void TweenRunner::Prune() {
  std::erase_if(tweens_, [](const TweenPtr& t) { return !t->IsActive() || t->parent_; });
}

}  // namespace engine
