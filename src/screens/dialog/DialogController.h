#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// Base of every dialog. Show makes the dialog modal (time stop when asked, the back-key stack,
// drawn over the dialogs opened before it, back panel and close button wired); CloseDialog undoes
// that and destroys the dialog. The layout fills the widget fields before the dialog wakes.
class DialogController : public engine::Behaviour {
 public:
  enum class DialogTween { None = 0 };

  // Covers the screen behind the content; wired only when the dialog allows the back key.
  engine::Ref<engine::Button> BackPanelBtn;
  DialogTween OpenTween = DialogTween::None;
  DialogTween CloseTween = DialogTween::None;
  // Optional: a dialog may have no close button or no label on it.
  engine::Ref<engine::Button> CloseBtn;
  engine::Ref<engine::Text> CloseBtnText;
  // Whether the back key and the back panel close this dialog; set by Show.
  bool EnabledBackkey = false;

  // Called by each dialog from its own open operation.
  void Show(bool enabledBackkey, bool stopTime);
  // Hook run when the close button is pressed, before the dialog closes.
  virtual void SetCloseBtn() {}
  // With stopTime the game speed comes back, unless another open dialog still stops time. The
  // object is destroyed at the end of the frame; a second call does nothing.
  virtual void CloseDialog(bool stopTime);

  // Whether this dialog stopped time when it was shown.
  bool StopsTime() const { return stopsTime_; }
  bool IsClosed() const { return closed_; }

 private:
  bool stopsTime_ = false;
  bool closed_ = false;
};
