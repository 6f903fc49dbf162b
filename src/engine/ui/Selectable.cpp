/*
 * Pointer events set pointerInside_ and pointerDown_, and ApplyTint combines these with
 * IsInteractable to put one of four colours on the target graphic. LateUpdate makes the same
 * choice again, so a change that comes without a pointer event, such as to interactable, shows
 * too.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  // The groups' answer is reused until World::changeCount moves, so whatever alters that answer
  // has to move the count.
  if (const uint64_t now = World::changeCount(); now != groupsCheckedAt_) {
    groupsAllow_ = CanvasGroup::GroupsAllowInteraction(gameObject());
    groupsCheckedAt_ = now;
  }
  return groupsAllow_;
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

// Clears both flags so that a widget enabled again starts neither hovered nor held.
void Selectable::OnDisable() {
  pointerInside_ = false;
  pointerDown_ = false;
  if (auto* g = targetGraphic.Get()) g->canvasTint = normalColor;
}

void Selectable::LateUpdate() { ApplyTint(); }

void Selectable::ApplyTint() {
  auto* g = targetGraphic.Get();
  if (!g) return;
  if (!IsInteractable())
    g->canvasTint = disabledColor;
  else if (pointerDown_ && pointerInside_)
    g->canvasTint = pressedColor;
  else if (pointerInside_)
    g->canvasTint = highlightedColor;
  else
    g->canvasTint = normalColor;
}

void Selectable::OnPointerDown(const PointerEventData&) {
  pointerDown_ = true;
  ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  pointerDown_ = false;
  ApplyTint();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
  pointerInside_ = true;
  ApplyTint();
}

void Selectable::OnPointerExit(const PointerEventData&) {
  pointerInside_ = false;
  ApplyTint();
}

}  // namespace engine
