#pragma once
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

// A caller-owned slot that holds at most one running sequence; start operations create the
// binder in it on first use.
class ICoroutineBinder {
 public:
  virtual ~ICoroutineBinder() = default;
};

using CoroutineBinderSlot = std::shared_ptr<ICoroutineBinder>;
// An enumerable source: each call makes a fresh sequence.
using EnumerableSource = std::function<std::shared_ptr<engine::IEnumerator>()>;

class EnumeratorCoroutineBinder : public ICoroutineBinder {
 public:
  explicit EnumeratorCoroutineBinder(engine::Ref<engine::Behaviour> owner) : _coroutineOwner(std::move(owner)) {}

  // Stops the cached sequence through the binder's own owner and forgets it.
  void Stop();
  // Stops the previous sequence, then starts the new one on the owner; false (with a warning)
  // when the owner is gone.
  bool TryReapply(std::shared_ptr<engine::IEnumerator> newCoroutine);

  std::shared_ptr<engine::IEnumerator> CachedIenumerator;

 private:
  friend struct UniqueCoroutineExtension;
  engine::Ref<engine::Behaviour> _coroutineOwner;
};

class EnumerableCoroutineBinder : public ICoroutineBinder {
 public:
  explicit EnumerableCoroutineBinder(engine::Ref<engine::Behaviour> owner) : _coroutineOwner(std::move(owner)) {}

  // Stops only a sequence that has stepped and is not waiting one frame, then runs Exited.
  void Stop();

  EnumerableSource Ienumerable;
  std::shared_ptr<engine::IEnumerator> Sequence;
  std::function<void()> Exited;

 private:
  engine::Ref<engine::Behaviour> _coroutineOwner;
};
