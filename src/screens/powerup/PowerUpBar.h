#pragma once
#include <memory>

#include "data/tables/TableEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Material;
class Text;
}  // namespace engine
class SlotData;

// One offer of the slot power-up dialog: an attack upgrade, its next level and its price.
class PowerUpBar : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> IconImg;
  engine::Ref<engine::Text> Name;
  engine::Ref<engine::Text> Desc;
  engine::Ref<engine::Button> PurchaseBtn;
  engine::Ref<engine::Text> PurchaseBtnText;
  engine::Ref<engine::Image> CostIcon;
  engine::Ref<engine::Text> CostText;
  std::shared_ptr<engine::Material> mat;
  SlotData* data = nullptr;  // not owned: lives in the player record's slot list

  void SetBar(SlotData* slot, AtkUpgradeType type, CostType costType, double cost);
  void SetPurchaseBtn(AtkUpgradeType type, CostType costType, double cost);

  // Whether the player's balance of the currency covers the cost (None never does).
  static bool Affordable(CostType costType, double cost);

 private:
  void Purchase(AtkUpgradeType type, CostType costType, double cost);
};
