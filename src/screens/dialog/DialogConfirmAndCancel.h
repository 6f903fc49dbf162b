#pragma once
#include <functional>
#include <string>

#include "screens/dialog/DialogController.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// A question with a confirm action; time stops while it is open. The base class's close button
// cancels (and brings the game speed back); confirming runs the action first, then plays the
// button sound and closes without touching the time scale.
class DialogConfirmAndCancel : public DialogController {
 public:
  engine::Ref<engine::Text> Title;
  engine::Ref<engine::Text> Desc;
  engine::Ref<engine::Button> ConfirmBtn;
  engine::Ref<engine::Text> ConfirmBtnText;

  // title and desc are string keys.
  void SetDialog(const std::string& title, const std::string& desc, std::function<void()> action);
  void SetBasic(const std::string& title, const std::string& desc);
};
