#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class HeroData;
class HeroIcon;

// One cell of the hero dialog's deploy strip: the hero standing in one wall slot. In deploy mode
// the cell shows its deploy button and a bobbing arrow, and a tap puts the chosen hero there.
class DeploySlot : public engine::Behaviour {
 public:
  // Every cell set up and not yet disabled (a cell set up twice stands in it twice).
  static inline std::vector<engine::Ref<DeploySlot>> Slots;

  int SlotNo = 0;  // 1..5
  engine::Ref<engine::Button> Btn;
  engine::Ref<::HeroIcon> HeroIcon;
  engine::Ref<engine::Text> SlotNoText;
  engine::Ref<engine::GameObject> Arrow;
  bool isDeploying = false;
  // The hero the cell was set up with; a deploy changes only the portrait.
  HeroData* data = nullptr;

  void SetSlot(HeroData* hero, int slotNo);
  void OpenHeroInfo(HeroData* hero);
  void SetDeployState(HeroData* hero);
  void OpenArrow();
  void Deploy(HeroData* hero);
  void EndDeployState();

  void OnDisable() override;

 private:
  std::string ArrowTweenId() const;
};
