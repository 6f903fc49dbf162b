#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class Button;
class SpriteRenderer;
class Text;
}  // namespace engine
namespace services {
class AppUpdateService;
}

// Runs the title: keeps the screen awake, fades the title picture in, starts the title music at
// 0.5 s, the sign-in at 2 s, and at 3 s the update check and the blinking prompt; from then a
// tap anywhere leads into "Main" through the scene manager. Taps before 3 s reach nothing.
class StartManager : public engine::Behaviour {
 public:
  // A scripted run (a timed run of the game binary) has nobody to tap: the title then taps its
  // prompt itself as soon as it shows.
  static inline bool scriptedRun = false;

  engine::Ref<engine::SpriteRenderer> Bg;
  engine::Ref<engine::Text> TouchToStartText;
  engine::Ref<engine::Button> BackPanelBtn;
  // The platform's update service, taken on the first frame; owned by the service registry.
  services::AppUpdateService* updateService = nullptr;

  void Start() override;
  engine::Routine StartSequence();
  engine::Routine CheckForUpdate();
  engine::Routine ChangeScene();

 private:
  void OnTap();
};
