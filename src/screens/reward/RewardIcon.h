#pragma once
#include <cstdint>

#include "data/tables/TableEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// How a reward amount reads: a number of minutes, or a currency amount.
enum class RewardValueShowType : int32_t { Time = 0, CalcValue = 1 };

// The picture of one reward with its amount, used by the reward dialogs, the quest rows and the
// reward pop-up.
class RewardIcon : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> FrameImg;
  engine::Ref<engine::Image> IconImg;
  engine::Ref<engine::Text> Amount;
  engine::Ref<engine::GameObject> CheckObj;
  engine::Ref<engine::Image> SelectedFrame;
  engine::Ref<engine::Button> Btn;

  // The sprite named after the reward kind from "Sprites/Icons", and the amount in the kind's
  // form; a value of 0 or less shows no amount (except gold shown as minutes).
  void SetIcon(RewardType type, double value, RewardValueShowType valueShowType);
};
