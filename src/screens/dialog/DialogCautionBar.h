#pragma once
#include <string>

#include "engine/routine/Routine.h"
#include "screens/dialog/DialogController.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// A short caution message that stays for about a second of game time, fades out over about one
// more and closes itself. It runs on game time, so under a dialog that stops time it stays fully
// visible until time runs again.
class DialogCautionBar : public DialogController {
 public:
  // The fade drives its alpha and keeps its colour.
  engine::Ref<engine::Image> Bg;
  engine::Ref<engine::Text> CautionText;

  // cautionText is a string key.
  void SetDialog(const std::string& cautionText);
  engine::Routine DelayClose();

  static constexpr float kShowSeconds = 2;  // counter start, seconds of game time
};
