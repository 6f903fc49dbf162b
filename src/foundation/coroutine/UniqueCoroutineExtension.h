#pragma once
#include "engine/core/Component.h"
#include "foundation/coroutine/CoroutineBinders.h"
#include "foundation/coroutine/CustomWaits.h"

// Starts sequences through a binder slot so that a new start stops the running one.
struct UniqueCoroutineExtension {
  // Enumerable kind: the source makes the sequence; Interuppted runs when a running sequence is
  // stopped through the binder.
  static engine::Coroutine StartCoroutine(const engine::Ref<engine::Behaviour>& owner, CoroutineBinderSlot& binder,
                                          EnumerableSource coroutine, std::function<void()> Interuppted);
  // Enumerator kind.
  static engine::Coroutine StartCoroutine(const engine::Ref<engine::Behaviour>& owner, CoroutineBinderSlot& binder,
                                          std::shared_ptr<engine::IEnumerator> coroutine);
  static engine::Coroutine StartCoroutine(const engine::Ref<engine::Behaviour>& owner, CoroutineBinderSlot& binder,
                                          const engine::Routine& coroutine) {
    return StartCoroutine(owner, binder, coroutine.AsEnumerator());
  }
  static engine::Coroutine SustainCoroutine(const engine::Ref<engine::Behaviour>& owner, CoroutineBinderSlot& binder,
                                            std::shared_ptr<engine::IEnumerator> coroutine);
  // Enumerator kind on the CoroutineMananger singleton.
  static engine::Coroutine StartCoroutine(CoroutineBinderSlot& binder, std::shared_ptr<engine::IEnumerator> coroutine);
  // True for an empty slot or an enumerable binder with nothing running; throws std::bad_cast
  // for an enumerator binder.
  static bool CheckStoppedOrNull(const CoroutineBinderSlot& binder);
  // The owner is not used: the binder stops through its own owner.
  static void StopCoroutine(const engine::Ref<engine::Behaviour>& owner, const CoroutineBinderSlot& binder);
  // A one-frame wait (named NULL originally; that name is a macro in C++).
  static std::shared_ptr<WaitOneFrame> Null(const engine::Ref<engine::Behaviour>& owner);

 private:
  static EnumeratorCoroutineBinder* PrepareEnumerator(const engine::Ref<engine::Behaviour>& owner,
                                                      CoroutineBinderSlot& binder,
                                                      const std::shared_ptr<engine::IEnumerator>& coroutine);
};
