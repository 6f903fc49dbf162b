#pragma once
#include <memory>
#include <string>

#include "data/tables/TableEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Material;
class Text;
}  // namespace engine
class RelicChart;
class RelicData;
class RelicIcon;
class SEChart;

// One row of the relic or castle dialog: picture and level, name, description, the effect now
// and at the next level, and the one button that buys the item or raises its level. The button
// is greyed and switched off while the price is out of reach; the record checks the balance
// again when it pays.
class RelicBar : public engine::Behaviour {
 public:
  engine::Ref<::RelicIcon> RelicIcon;
  engine::Ref<engine::Text> Name;
  engine::Ref<engine::Text> Desc;
  engine::Ref<engine::Text> Desc2;
  engine::Ref<engine::Button> LvUpBtn;
  engine::Ref<engine::Image> LvUpBtnImg;
  engine::Ref<engine::Text> LvUpBtnText;
  engine::Ref<engine::Image> CostIcon;
  engine::Ref<engine::Text> Cost;

  // The item shown; a record of the live player record, which outlives every dialog.
  RelicData* data = nullptr;
  const RelicChart* chart = nullptr;
  std::shared_ptr<engine::Material> lvUpBtnMat;

  void SetBar(RelicData* record);
  void SetInfo();
  void SetBtn();

  // The effect line: its value now (v) and at the next level (n) in the form the effect's kind
  // asks for, the top-level form when atTop; empty for the automatic level-up and for gold
  // effects of other kinds.
  static std::string EffectText(const SEChart& effect, double v, double n, bool atTop);
  // The price of the next level at level lv.
  static double LvUpCost(const RelicChart& chart, int32_t lv);

 private:
  void SetAffordable(CostType type, double cost, bool purchase);
  void OnLevelUp();
  void OnPurchase();
};
