/*
 * Runs the banner as two coroutines started together, one driving the fades and the close, the
 * other only the sounds.
 */
#include "screens/dialog/DialogBossWarning.h"

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/sound/SoundManager.h"

void DialogBossWarning::OpenDialog() {
  Show(true, false);
  if (_CanvasGroup) _CanvasGroup->alpha = 0;
  StartCoroutine(Sequence());
  StartCoroutine(WarningSfxSeq());
}

engine::Routine DialogBossWarning::Sequence() {
  if (_CanvasGroup) engine::Tween::Fade(_CanvasGroup.Get(), 1, 2)->SetEase(engine::Ease::InOutQuad);
  // Counted from the start of the fade-in: 2 s of fading and 2 s fully visible before the
  // fade-out.
  co_await engine::WaitForSeconds{4};
  if (_CanvasGroup) engine::Tween::Fade(_CanvasGroup.Get(), 0, 2)->SetEase(engine::Ease::InOutQuad);
  co_await engine::WaitForSeconds{2};
  CloseDialog(false);
}

engine::Routine DialogBossWarning::WarningSfxSeq() {
  for (int i = 0; i < 4; ++i) {
    co_await engine::WaitForSeconds{1};
    if (auto* sound = SoundManager::Ins()) sound->PlaySFX("BossWarning");
  }
}
