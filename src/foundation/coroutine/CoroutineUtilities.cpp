/*
 * Runs sequences on an owning behaviour while a slot remembers the latest one, so that a new start
 * can stop the one before. A start checks the owner, creates a binder if the slot is empty, asks
 * the binder to stop what it holds, stores the new sequence and hands it to the owner. The slot
 * keeps the binder kind and the owner of its first start, so it should be reused only with the
 * same two.
 */
#include <stdexcept>
#include <typeinfo>

#include "engine/log/Debug.h"
#include "foundation/coroutine/CoroutineMananger.h"
#include "foundation/coroutine/StoppableCoroutine.h"
#include "foundation/coroutine/UniqueCoroutineExtension.h"

using engine::Behaviour;
using engine::Coroutine;
using engine::IEnumerator;
using engine::Ref;

namespace {
bool OwnerGone(const Ref<Behaviour>& owner) {
  if (owner) return false;
  engine::Debug::LogWarning("Object already destroyed");
  return true;
}
}  // namespace

void EnumeratorCoroutineBinder::Stop() {
  if (!CachedIenumerator) return;
  // With the owner gone there is nothing to stop the sequence on, yet it is still forgotten below.
  if (auto* owner = _coroutineOwner.Get()) owner->StopCoroutine(CachedIenumerator);
  CachedIenumerator.reset();
}

bool EnumeratorCoroutineBinder::TryReapply(std::shared_ptr<IEnumerator> newCoroutine) {
  if (OwnerGone(_coroutineOwner)) return false;
  Stop();
  // Stored before the move on the next line, so that binder and owner refer to the same sequence
  // and a later Stop can name it.
  CachedIenumerator = newCoroutine;
  _coroutineOwner->StartCoroutine(std::move(newCoroutine));
  return true;
}

void EnumerableCoroutineBinder::Stop() {
  if (!Sequence || engine::IsEmptyYield(Sequence->Current())) return;
  if (auto* owner = _coroutineOwner.Get()) owner->StopCoroutine(Sequence);
  Sequence.reset();
  // Runs after Sequence is cleared, so a callback that asks for another stop returns early instead
  // of running Exited again.
  if (Exited) Exited();
}

engine::YieldValue StoppableCoroutine::Current() const {
  if (!generator) throw std::logic_error("The sequence was stopped");
  return generator->Current();
}

EnumeratorCoroutineBinder* UniqueCoroutineExtension::PrepareEnumerator(const Ref<Behaviour>& owner,
                                                                       CoroutineBinderSlot& binder,
                                                                       const std::shared_ptr<IEnumerator>& coroutine) {
  if (!binder) binder = std::make_shared<EnumeratorCoroutineBinder>(owner);
  auto* b = dynamic_cast<EnumeratorCoroutineBinder*>(binder.get());
  if (!b) throw std::bad_cast();
  b->Stop();
  b->CachedIenumerator = coroutine;
  return b;
}

Coroutine UniqueCoroutineExtension::StartCoroutine(const Ref<Behaviour>& owner, CoroutineBinderSlot& binder,
                                                   std::shared_ptr<IEnumerator> coroutine) {
  // A lost owner leaves the slot untouched: no binder is created and an earlier sequence is not
  // stopped.
  if (OwnerGone(owner)) return {};
  PrepareEnumerator(owner, binder, coroutine);
  return owner->StartCoroutine(std::move(coroutine));
}

Coroutine UniqueCoroutineExtension::SustainCoroutine(const Ref<Behaviour>& owner, CoroutineBinderSlot& binder,
                                                     std::shared_ptr<IEnumerator> coroutine) {
  if (OwnerGone(owner)) return {};
  PrepareEnumerator(owner, binder, coroutine);
  return StartCoroutine(owner, binder, std::move(coroutine));
}

Coroutine UniqueCoroutineExtension::StartCoroutine(CoroutineBinderSlot& binder,
                                                   std::shared_ptr<IEnumerator> coroutine) {
  return StartCoroutine(Ref<Behaviour>(CoroutineMananger::Ins()), binder, std::move(coroutine));
}

Coroutine UniqueCoroutineExtension::StartCoroutine(const Ref<Behaviour>& owner, CoroutineBinderSlot& binder,
                                                   EnumerableSource coroutine, std::function<void()> Interuppted) {
  if (OwnerGone(owner)) return {};
  if (!binder) binder = std::make_shared<EnumerableCoroutineBinder>(owner);
  auto* b = dynamic_cast<EnumerableCoroutineBinder*>(binder.get());
  if (!b) throw std::bad_cast();
  // Must come before the fields are replaced, since Stop works on the old Sequence and runs the
  // old Exited.
  b->Stop();
  b->Ienumerable = coroutine;
  b->Sequence = coroutine ? coroutine() : nullptr;
  b->Exited = std::move(Interuppted);
  return owner->StartCoroutine(b->Sequence);
}

bool UniqueCoroutineExtension::CheckStoppedOrNull(const CoroutineBinderSlot& binder) {
  if (!binder) return true;
  auto* b = dynamic_cast<EnumerableCoroutineBinder*>(binder.get());
  if (!b) throw std::bad_cast();
  // The same test makes the binder's Stop return early, so true means that a stop would do
  // nothing.
  return !b->Sequence || engine::IsEmptyYield(b->Sequence->Current());
}

void UniqueCoroutineExtension::StopCoroutine(const Ref<Behaviour>& /*owner*/, const CoroutineBinderSlot& binder) {
  if (!binder) return;
  if (auto* e = dynamic_cast<EnumeratorCoroutineBinder*>(binder.get()))
    e->Stop();
  else if (auto* n = dynamic_cast<EnumerableCoroutineBinder*>(binder.get()))
    n->Stop();
}

std::shared_ptr<WaitOneFrame> UniqueCoroutineExtension::Null(const Ref<Behaviour>& /*owner*/) {
  // A new object per call, because the wait records its frame when constructed; one kept for a
  // later frame would not wait at all.
  return std::make_shared<WaitOneFrame>();
}
