#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "screens/dialog/DialogController.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine
class DeploySlot;
class HeroData;
class HeroIcon;

// Every hero of the player record as a portrait, and below them the deploy strip: one cell per
// wall slot with the hero standing in it. A portrait opens the hero's detail dialog; the detail
// dialog's deploy button puts this dialog into deploy mode, where a tap on a cell deploys.
// Stops time while open.
class DialogHero : public DialogController {
 public:
  // The open dialog, for the detail dialog and the strip cells; cleared when it is disabled.
  static inline engine::Ref<DialogHero> _DialogHero;

  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Transform> HeroIconsTrf;
  std::vector<engine::Ref<HeroIcon>> HeroIcons;
  // Cell i stands for wall slot i + 1.
  std::vector<engine::Ref<DeploySlot>> DeploySlots;

  void OpenDialog();
  void SetHeroes();
  void SetDeploySlots();
  void SetDeployState(HeroData* hero);
  void EndDeployState();
  void OpenHeroInfo(HeroData* hero);

  void OnDisable() override;
};
