#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

// An on/off widget. A tap flips it; set_isOn notifies onValueChanged when the value changes,
// SetIsOnWithoutNotify never does. The check mark graphic is shown only while on.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Event<bool> onValueChanged;
  Ref<Graphic> graphic;  // the check mark

  bool isOn() const { return isOn_; }
  void set_isOn(bool value);
  void SetIsOnWithoutNotify(bool value);
  ToggleGroup* group() const { return group_.Get(); }
  void set_group(ToggleGroup* g);

  void OnEnable() override;
  void LateUpdate() override;
  void OnPointerClick(const PointerEventData& e) override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  void ShowCheckMark();
  bool isOn_ = true;
  Ref<ToggleGroup> group_;
};

// At most one toggle of the group is on; with allowSwitchOff false, tapping the one that is on
// keeps it on.
class ToggleGroup : public Behaviour {
 public:
  bool allowSwitchOff = false;
  // The toggles of this group that are on.
  bool AnyTogglesOn() const;
  void SetAllTogglesOff(bool sendCallback = true);

 private:
  friend class Toggle;
  void NotifyOn(Toggle* on, bool sendCallback);
};

}  // namespace engine
