#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A tappable widget. onClick fires when a press that began on the button is released over it
// while the button is interactable. onPointerDown / onPointerUp fire for every press and
// release the button receives, interactable or not (like the other pointer handlers on its
// object).
class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;
  Event<> onPointerDown;
  Event<> onPointerUp;

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace engine
