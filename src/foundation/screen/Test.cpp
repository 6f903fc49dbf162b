/*
 * Runs one cool-down timer from Start and copies its state to the widgets in each Update, skipping
 * those not set.
 */
#include "foundation/screen/Test.h"

#include "foundation/text/TextForm.h"

void Test::Start() {
  _coolTimer = CoolTimer::CreateCoolTimer<RealCoolTimer>(_coolTIme, false);
  _coolTimer->RestartCooltime();
  // The callback holds a Ref, so a click after this component is destroyed does nothing.
  if (_button)
    _button->onClick.Add(this, [self = engine::Ref<Test>(this)] {
      if (self) self->ResetTimer();
    });
}

void Test::Update() {
  if (!_coolTimer) return;
  if (_image) _image->fillAmount = _coolTimer->GetRatio();
  if (cooltimeText) cooltimeText->text = NumberText::Float(_coolTimer->GetRemainingCoolTime());
}

void Test::Check() {
  if (_coolTimer) _coolTimer->ScaleTimer(2);
}

void Test::ResetTimer() {
  if (_coolTimer) _coolTimer->RestartCooltime();
}
