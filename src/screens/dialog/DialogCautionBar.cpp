/*
 * Sets the message, then counts a timer down frame by frame and uses the clamped timer itself as
 * the opacity.
 */
#include "screens/dialog/DialogCautionBar.h"

#include "data/localisation/LanguageManager.h"
#include "engine/core/Math.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void DialogCautionBar::SetDialog(const std::string& cautionText) {
  CautionText->text = LanguageManager::Ins()->SetString(cautionText);
  Show(true, false);
  StartCoroutine(DelayClose());
}

engine::Routine DialogCautionBar::DelayClose() {
  float counter = kShowSeconds;
  while (true) {
    counter -= engine::Time::deltaTime;
    // Counter values above 1 show fully opaque: the bar holds, then fades over the last second.
    const float alpha = engine::Mathf::Clamp01(counter);
    if (Bg) Bg->color.a = alpha;
    if (CautionText) CautionText->color.a = alpha;
    co_await engine::NextFrame{};
    // Tested after the wait, so the last alpha of 0 gets its frame before the dialog closes.
    if (counter <= 0) {
      CloseDialog(false);
      co_return;
    }
  }
}
