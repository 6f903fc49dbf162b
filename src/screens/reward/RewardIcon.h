#pragma once
#include <cstdint>

#include "data/tables/TableEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class AttendanceChart;
class QuestChart;
namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// How a reward amount reads: a number of minutes, or a currency amount.
enum class RewardValueShowType : int32_t { Time = 0, CalcValue = 1 };

// The picture of one reward with its amount, used by the reward dialogs, the quest rows and the
// reward pop-up; on the attendance track also the check mark and the highlight of a day.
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
  // A quest's reward with the stat sheet's quest-reward percentage (gold as minutes of play).
  void SetIcon(const QuestChart& chart);
  // An attendance day's reward at attendance level lv.
  void SetIcon(const AttendanceChart& chart, int lv);
  void CheckOn();
  void CheckOff();
  void SelectedFrameOn();
  void SelectedFrameOff();

  // The quest reward's amount as the board shows it: RewardValue plus the quest-reward
  // percentage, all in single precision, to the nearest integer (halves to even).
  static double QuestAmount(float rewardValue, float questRewardPercent);
};
