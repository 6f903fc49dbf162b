#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class EquipmentData;

// A piece of equipment as a cell: picture on its grade's background and frame, enchant level
// and tier once owned, copies towards a fusion, the lock and the equipped mark.
class EquipmentIcon : public engine::Behaviour {
 public:
  // Every icon adds itself at each set-up.
  static inline std::vector<engine::Ref<EquipmentIcon>> Icons;

  engine::Ref<engine::Button> Btn;
  engine::Ref<engine::Image> Bg;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Image> Frame;
  engine::Ref<engine::Text> EnchantLvText;
  engine::Ref<engine::Text> LvText;
  engine::Ref<engine::Image> CountFill;
  engine::Ref<engine::Text> CountText;
  engine::Ref<engine::GameObject> LockObj;
  engine::Ref<engine::GameObject> EquipObj;
  // A record of the live equipment record, which outlives every dialog.
  EquipmentData* data = nullptr;

  // Without an action a tap does nothing.
  void Setup(EquipmentData* record, std::function<void(EquipmentData*)> action);
  void SetCount(const EquipmentData& record);
  void SetLock(const EquipmentData& record);
  void SetEquip(const EquipmentData& record);
  void SetIcon();
};
