/*
 * Passes presses and releases to Selectable before invoking the button's own events, so listeners
 * run after the base handling.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerDown(const PointerEventData& e) {
  Selectable::OnPointerDown(e);
  onPointerDown.Invoke();
}

void Button::OnPointerUp(const PointerEventData& e) {
  Selectable::OnPointerUp(e);
  onPointerUp.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
