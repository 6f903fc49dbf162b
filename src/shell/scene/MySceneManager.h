#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "foundation/singleton/SceneSingleton.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

// The one way the game changes scenes: a black cover fades in, the scene loads behind a loading
// text and a percentage that runs smoothly up to 100 (the scene is activated only then, so the
// display stays up for about 2 s of game time however fast the scene loads), and the cover fades
// out again after every scene load. Placed in the title scene and kept for the whole run with
// its cover. The fades and the percentage run on game time: change scenes while time runs.
class MySceneManager : public SceneSingleton<MySceneManager> {
 public:
  engine::Ref<engine::CanvasGroup> FadeImg;
  float fadeDuration = 1;  // seconds of each fade of the cover
  engine::Ref<engine::GameObject> Loading;
  engine::Ref<engine::Text> LoadingText;
  engine::Ref<engine::Text> LoadingDescText;

  // Returns at once; the change happens over the next frames.
  void ChangeScene(const std::string& sceneName);
  // Through the kept manager when there is one, else a plain load (a scene started on its own).
  static void ChangeOrLoad(const std::string& sceneName);
  engine::Routine LoadScene(std::string sceneName);
  void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SetBlocking(bool on);
  bool duplicate_ = false;
};
