#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class EquipmentChart;

// One cell of the gacha result: the drawn item's picture, grade and tier, shown with a bounce;
// grades 4 and 5 shine and play their own sound.
class EquipmentRewardIcon : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> Bg;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Image> Frame;
  engine::Ref<engine::Text> GradeText;
  engine::Ref<engine::Text> LvText;
  engine::Ref<engine::GameObject> Grade4Fx;
  engine::Ref<engine::GameObject> Grade5Fx;

  void SetIcon(const EquipmentChart& row);
  engine::Routine DirectionSeq(const EquipmentChart& row);
};
