#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class DungeonChart;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// One floor of the dungeon list: the boss's picture, the floor and the boss's name, and the
// button that opens the floor's information while a ticket is left.
class DungeonBar : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> EnemyImg;
  engine::Ref<engine::Text> FloorText;
  engine::Ref<engine::Text> NameText;
  engine::Ref<engine::Button> DispatchBtn;
  engine::Ref<engine::Text> DispatchBtnText;

  // row is the registry's, kept for the life of the run.
  void SetBar(const DungeonChart& row);
};
