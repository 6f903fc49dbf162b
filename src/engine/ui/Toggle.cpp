/*
 * Keeps an on/off value, its check mark and its exclusive group in step. Value changes go through
 * Set, which stores the value, lets an active group switch other members off or refuse a
 * switch-off, then updates the mark and the callback. A group keeps no member list: it searches
 * the world for toggles that point at it.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/World.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::set_isOn(bool value) { Set(value, true); }

void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::set_group(ToggleGroup* g) {
  group_ = g;
  if (g && isOn_) g->NotifyOn(this, true);
}

void Toggle::OnEnable() { ShowCheckMark(); }

void Toggle::LateUpdate() {
  Selectable::LateUpdate();
  ShowCheckMark();
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) set_isOn(!isOn_);
}

void Toggle::Set(bool value, bool notify) {
  if (isOn_ == value) {
    ShowCheckMark();
    return;
  }
  isOn_ = value;
  if (auto* g = group_.Get(); g && g->isActiveAndEnabled()) {
    // With A on, B off and allowSwitchOff false, tapping A stores false, AnyTogglesOn finds none,
    // and A returns to true.
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
      isOn_ = true;
      g->NotifyOn(this, notify);
    }
  }
  ShowCheckMark();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowCheckMark() {
  if (auto* g = graphic.Get()) g->canvasAlpha = isOn_ ? 1.0f : 0.0f;
}

bool ToggleGroup::AnyTogglesOn() const {
  for (auto* t : World::FindObjectsOfType<Toggle>(true))
    if (t->group() == this && t->isOn()) return true;
  return false;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool keep = allowSwitchOff;
  // Lifted during the loop, or Set would turn the last toggle back on.
  allowSwitchOff = true;
  for (auto* t : World::FindObjectsOfType<Toggle>(true))
    if (t->group() == this) t->Set(false, sendCallback);
  allowSwitchOff = keep;
}

void ToggleGroup::NotifyOn(Toggle* on, bool sendCallback) {
  for (auto* t : World::FindObjectsOfType<Toggle>(true))
    if (t != on && t->group() == this && t->isOn()) t->Set(false, sendCallback);
}

}  // namespace engine
