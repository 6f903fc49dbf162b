#pragma once
#include <vector>

#include "battle/ports/FirstPlayTutorial.h"
#include "engine/core/Object.h"
#include "foundation/singleton/SceneSingleton.h"
#include "screens/tutorial/TutorialCondition.h"

namespace engine {
class GameObject;
}
class PlayerData;

// The first-play tutorial of the main scene: a fixed series of step overlays, each shown once
// its condition holds and ended by a tap on it, which performs the step's action. The steps done
// are counted in the player record (PlayerData.TutorialStep), so the tutorial resumes after a
// restart and never shows again once every step is done.
class TutorialManager : public SceneSingleton<TutorialManager>, public FirstPlayTutorial {
 public:
  int TotalStep = 0;  // the number of overlays, set by the layout
  int CurStep = 0;
  std::vector<TutorialCondition> Tutorials;  // entry i: the condition of step i + 1
  std::vector<engine::Ref<engine::GameObject>> StepsObj;  // entry i: the overlay of step i + 1

  // Follows the gold and the stage, and builds the conditions of steps 1 to TotalStep.
  void InitTutorial() override;
  // Shows the current step's overlay if its condition holds; a shown overlay stays shown.
  void SetTutorial() override;
  bool CheckCondition(const TutorialCondition& con) const;
  // A tap on the shown overlay: performs the current step, hides it, counts it (saved) and tests
  // the next one.
  void IncTutorialStep() override;

  void GoldChanged(double value);
  void StageChanged();

  void OnDisable() override;

 private:
  static PlayerData* Player();
  // The current step's index when the tutorial is still running and has an overlay for it.
  bool CurrentIndex(size_t& index) const;
};
