#pragma once
#include "engine/core/Object.h"
#include "screens/dialog/DialogController.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class AccGachaBar;
class WeaponGachaBar;

// The four soul-stone packs of the device's store and the two equipment gacha rows. The store
// grants a bought pack; the shop only starts the purchase. Time runs while it is open.
class DialogShop : public DialogController {
 public:
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Button> SoulStone1Btn;
  engine::Ref<engine::Text> SoulStone1CostText;
  engine::Ref<engine::Button> SoulStone2Btn;
  engine::Ref<engine::Text> SoulStone2CostText;
  engine::Ref<engine::Button> SoulStone3Btn;
  engine::Ref<engine::Text> SoulStone3CostText;
  engine::Ref<engine::Button> SoulStone4Btn;
  engine::Ref<engine::Text> SoulStone4CostText;
  engine::Ref<::WeaponGachaBar> WeaponGachaBar;
  engine::Ref<::AccGachaBar> AccGachaBar;

  void OpenDialog();
};
