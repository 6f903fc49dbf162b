/*
 * Drives a scene change as a chain: ChangeScene fades the cover in, the end of that fade starts
 * the LoadScene routine, and the engine's sceneLoaded event runs OnSceneLoaded, which fades the
 * cover out. Start also installs ChangeOrLoad as the language manager's way to change scenes. The
 * tween callbacks run on later frames, so they hold a Ref to the manager and test it first.
 */
#include "shell/scene/MySceneManager.h"

#include <cmath>

#include "data/localisation/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "shell/lifecycle/KeptManager.h"

void MySceneManager::Awake() {
  SceneSingleton::Awake();
  duplicate_ = DiscardIfDuplicate(this, Ins());
}

void MySceneManager::Start() {
  engine::DontDestroyOnLoad(gameObject());
  engine::SceneManager::sceneLoaded.Add(this, [this](engine::Scene scene, engine::LoadSceneMode mode) {
    OnSceneLoaded(scene, mode);
  });
  LanguageManager::ChangeScene = &ChangeOrLoad;
}

void MySceneManager::OnDestroy() {
  // The language manager's hook is shared: a duplicate clearing it on its way out would cut off
  // the kept manager.
  if (duplicate_) return;
  engine::SceneManager::sceneLoaded.RemoveOwner(this);
  LanguageManager::ChangeScene = nullptr;
}

void MySceneManager::ChangeOrLoad(const std::string& sceneName) {
  if (auto* manager = Ins())
    manager->ChangeScene(sceneName);
  else
    engine::SceneManager::LoadScene(sceneName);
}

void MySceneManager::SetBlocking(bool on) {
  if (FadeImg) FadeImg->blocksRaycasts = on;
}

void MySceneManager::ChangeScene(const std::string& sceneName) {
  if (auto* language = LanguageManager::Ins()) LoadingDescText->text = language->SetString("desc_loading");
  engine::Ref<MySceneManager> self = this;
  engine::Tween::Fade(FadeImg.Get(), 1, fadeDuration)
      ->OnStart([self] {
        if (self) self->SetBlocking(true);
      })
      ->OnComplete([self, sceneName] {
        if (self) self->StartCoroutine(self->LoadScene(sceneName));
      });
}

// The name is taken by value because the coroutine goes on after the caller's string may be gone.
engine::Routine MySceneManager::LoadScene(std::string sceneName) {
  Loading->SetActive(true);
  auto operation = engine::SceneManager::LoadSceneAsync(sceneName);
  operation->allowSceneActivation = false;
  float pastTime = 0;
  float percentage = 0;
  co_await engine::NextFrame{};
  for (;;) {
    const float p = percentage;
    pastTime += engine::Time::deltaTime;
    if (p < 90) {
      // Each frame starts from the value shown last, with pastTime as the weight: from 40, with
      // progress 0.9 and pastTime 0.5, the display moves to 65.
      percentage = engine::Mathf::Lerp(p, 100 * operation->progress, pastTime);
      // Restarting the clock gives the last stretch a climb of its own; a weight already near 1
      // would jump almost straight to 100.
      if (percentage >= 90) pastTime = 0;
    } else {
      percentage = engine::Mathf::Lerp(p, 100, pastTime);
      if (percentage == 100) operation->allowSceneActivation = true;
    }
    LoadingText->text = std::to_string(static_cast<int>(std::round(percentage))) + "%";
    if (operation->isDone) co_return;
    co_await engine::NextFrame{};
  }
}

void MySceneManager::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode) {
  engine::Debug::Log("Scene '" + scene.name + "' loaded");
  engine::Ref<MySceneManager> self = this;
  engine::Tween::Fade(FadeImg.Get(), 0, fadeDuration)
      ->OnStart([self] {
        if (self && self->Loading) self->Loading->SetActive(false);
      })
      ->OnComplete([self] {
        if (self) self->SetBlocking(false);
      });
}
