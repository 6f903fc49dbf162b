#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class RelicChart;
class RelicData;

// A relic's or castle item's picture with its level, or a lock while it is not bought.
class RelicIcon : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> IconImg;
  engine::Ref<engine::Text> LvText;
  engine::Ref<engine::GameObject> LockObj;

  void SetIcon(const RelicData& data);
  void SetLock(const RelicData& data);
  // "Lv.3", with "(Max)" once an item with a top level has reached it.
  void SetLevel(const RelicData& data, const RelicChart& chart);
};
