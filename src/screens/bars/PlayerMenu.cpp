/*
 * Wires the three menu entries and animates the fold-out as two coroutines that replace each
 * other. Open and Close use the stored handles both to ignore a repeated request and to stop the
 * opposite sequence. Stopping a coroutine does not stop the tweens it has already launched, so
 * each sequence first kills the slides on the items.
 */
#include "screens/bars/PlayerMenu.h"

#include "data/localisation/LanguageManager.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/dialog/DialogManager.h"
#include "shell/platform/GamePlatformBinder.h"
#include "shell/sound/SoundManager.h"

void PlayerMenu::Start() {
  auto* lang = LanguageManager::Ins();
  if (SettingBtnText) SettingBtnText->text = lang->SetString("Setting");
  if (SettingBtn) {
    SettingBtn->onClick.RemoveAll();
    SettingBtn->onClick.Add([] {
      if (auto* sound = SoundManager::Ins()) sound->PlaySFX("se_button_2");
      DialogManager::Ins()->OpenSetting();
    });
  }
  if (RankBtnText) RankBtnText->text = lang->SetString("Rank");
  if (RankBtn) {
    RankBtn->onClick.RemoveAll();
    RankBtn->onClick.Add([] { GamePlatformBinder::Inst().ShowAllLeaderboardUI(); });
  }
  if (AttendanceBtnText) AttendanceBtnText->text = lang->SetString("Attendance");
  if (AttendanceBtn) {
    AttendanceBtn->onClick.RemoveAll();
    AttendanceBtn->onClick.Add([] {
      if (auto* sound = SoundManager::Ins()) sound->PlaySFX("se_button_2");
      DialogManager::Ins()->OpenAttendance();
    });
  }
}

void PlayerMenu::Open() {
  // A set handle means opening was already requested; Close clears it, which lets the menu open
  // again.
  if (cOpenSeq) return;
  if (cCloseSeq) StopCoroutine(cCloseSeq);
  cOpenSeq = StartCoroutine(OpenSeq());
  cCloseSeq = {};
}

void PlayerMenu::Close() {
  if (cCloseSeq) return;
  if (cOpenSeq) StopCoroutine(cOpenSeq);
  cCloseSeq = StartCoroutine(CloseSeq());
  cOpenSeq = {};
}

void PlayerMenu::SlideItem(engine::RectTransform* item, float y) {
  engine::Tween::AnchorPosY(item, y, kSlideSeconds)->SetEase(engine::Ease::InOutQuad);
}

void PlayerMenu::KillSlides() {
  for (auto& item : MenusTrf)
    if (item) engine::Tween::KillTarget(item.Get());
}

engine::Routine PlayerMenu::OpenSeq() {
  KillSlides();
  // Brings the items up from kParkedY to the button before the first slide.
  for (auto& item : MenusTrf)
    if (item) item->set_anchoredPosition({0, 0});
  for (size_t i = 0; i < MenusTrf.size(); ++i) {
    // Items 0, 1 and 2 go to 200, 400 and 600. Starts are 0.1 s apart and a slide lasts 0.5 s, so
    // neighbours overlap.
    if (MenusTrf[i]) SlideItem(MenusTrf[i].Get(), kItemStep * static_cast<float>(i) + kItemStep);
    co_await engine::WaitForSeconds{kItemDelaySeconds};
  }
}

engine::Routine PlayerMenu::CloseSeq() {
  KillSlides();
  for (auto& item : MenusTrf) {
    if (item) SlideItem(item.Get(), 0);
    co_await engine::WaitForSeconds{kItemDelaySeconds};
  }
  // Parking must wait for the last slide, which still has about 0.4 s to run here; a shorter wait
  // would let the tween move the item after it was parked.
  co_await engine::WaitForSeconds{1};
  for (auto& item : MenusTrf)
    if (item) item->set_anchoredPosition({0, kParkedY});
}
