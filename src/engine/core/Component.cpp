/*
 * Forwards a component's identity queries to its game object, and a behaviour's enabling and
 * coroutine calls to World and CoroutineRunner. The identity queries dereference gameObject_
 * unchecked, so the component must be attached first.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/routine/CoroutineRunner.h"

namespace engine {

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(const std::string& t) const { return gameObject_->CompareTag(t); }
const std::string& Component::name() const { return gameObject_->name(); }

Behaviour::~Behaviour() = default;

void Behaviour::set_enabled(bool value) { World::SetEnabled(this, value); }

bool Behaviour::isActiveAndEnabled() const {
  // IsAlive comes first so that a destroyed behaviour answers false before its game object is
  // touched.
  return IsAlive() && enabled_ && gameObject()->activeInHierarchy();
}

Coroutine Behaviour::StartCoroutine(Routine routine) { return StartCoroutine(routine.AsEnumerator()); }

Coroutine Behaviour::StartCoroutine(std::shared_ptr<IEnumerator> routine) {
  if (!IsAlive() || !gameObject()->activeInHierarchy()) {
    Debug::LogError("Coroutine couldn't be started because the game object '" +
                    (gameObject() ? gameObject()->name() : std::string("?")) + "' is inactive!");
    return {};
  }
  // A null routine on an active object gives an empty handle without a log; on an inactive one the
  // error above comes first.
  if (!routine) return {};
  return CoroutineRunner::Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(const Coroutine& handle) {
  // Empty handles and handles of routines started by another behaviour are ignored.
  if (handle.state() && handle.state()->owner.RawUnchecked() == this) CoroutineRunner::Stop(handle.state());
}

void Behaviour::StopCoroutine(const std::shared_ptr<IEnumerator>& routine) {
  if (routine) CoroutineRunner::StopMatching(this, routine.get());
}

void Behaviour::StopCoroutine(const Routine& routine) { StopCoroutine(routine.AsEnumerator()); }

void Behaviour::StopAllCoroutines() { CoroutineRunner::StopAllOf(this); }

}  // namespace engine
