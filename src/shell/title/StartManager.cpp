/*
 * Runs the title as a set of coroutines: StartSequence times the music, the sign-in and the
 * prompt, starts CheckForUpdate without waiting for it, and connects the back panel to OnTap. A
 * tap starts ChangeScene, which fades the music and passes the change on to the scene manager.
 * Without a sound manager the title runs on silently; without a scene manager it logs an error and
 * goes no further.
 */
#include "shell/title/StartManager.h"

#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/log/Debug.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/Services.h"
#include "shell/platform/GamePlatformBinder.h"
#include "shell/scene/MySceneManager.h"
#include "shell/sound/SoundManager.h"

void StartManager::Start() {
  engine::Device::SetSleepTimeout(engine::Device::NeverSleep);
  updateService = &services::Services::AppUpdate();
  StartCoroutine(StartSequence());
}

engine::Routine StartManager::StartSequence() {
  engine::Tween::Fade(Bg.Get(), 1, 1.5f)->SetEase(engine::Ease::InOutCirc);
  co_await engine::WaitForSeconds{0.5};
  if (auto* sound = SoundManager::Ins()) sound->ChangeBGM("promotion_005");
  co_await engine::WaitForSeconds{1.5};
  GamePlatformBinder::Inst().Login();
  co_await engine::WaitForSeconds{1};
  StartCoroutine(CheckForUpdate());
  TouchToStartText->gameObject()->SetActive(true);
  engine::Tween::Fade(TouchToStartText.Get(), 1, 1.5f)
      ->SetEase(engine::Ease::InOutQuad)
      ->SetLoops(-1, engine::LoopType::Yoyo);
  engine::Ref<StartManager> self = this;
  // Leaves the button with the one listener added below, so a tap runs OnTap once.
  BackPanelBtn->onClick.RemoveAll();
  BackPanelBtn->onClick.Add([self] {
    if (self) self->OnTap();
  });
  if (scriptedRun) OnTap();
}

// The result's availability is not looked at: an immediate update is asked for either way.
engine::Routine StartManager::CheckForUpdate() {
  auto info = updateService->RequestUpdateInfo();
  co_await info;
  if (!info->isSuccessful()) {
    co_await engine::NextFrame{};
    co_return;
  }
  services::AppUpdateOptions options;
  options.kind = services::UpdateKind::Immediate;
  options.allowAssetPackDeletion = false;
  auto update = updateService->StartUpdate(info->result(), options);
  while (!update->isDone()) co_await engine::NextFrame{};
  co_await engine::NextFrame{};
}

// The button is switched off by the first tap, so a second one is never taken.
void StartManager::OnTap() {
  if (!BackPanelBtn->interactable) return;
  if (auto* sound = SoundManager::Ins()) sound->PlaySFX("se_button_2");
  StartCoroutine(ChangeScene());
}

engine::Routine StartManager::ChangeScene() {
  // Switched off before the wait, since a tap during those 1.5 s would otherwise start a second
  // scene change.
  BackPanelBtn->interactable = false;
  TouchToStartText->gameObject()->SetActive(false);
  // The music takes 2 s to fade but the scene change is asked for after 1.5 s, so the last 0.5 s
  // of the fade overlaps the start of the change.
  if (auto* sound = SoundManager::Ins()) sound->DissolveBGMVolume(0, 2);
  co_await engine::WaitForSeconds{1.5};
  if (auto* scenes = MySceneManager::Ins())
    scenes->ChangeScene("Main");
  else
    engine::Debug::LogError("StartManager: no scene manager in the title scene");
}
