#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class QuestChart;
class QuestData;
class RewardIcon;

// One row of the quest board: name, reward, level stars, and by the quest's state its duration
// with the Dispatch button, its countdown with a progress bar, or the Achieve button.
class QuestBar : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> Name;
  engine::Ref<::RewardIcon> RewardIcon;
  std::vector<engine::Ref<engine::Image>> Stars;  // one per quest level
  engine::Ref<engine::Text> QuestTimeText;
  engine::Ref<engine::GameObject> QuestProgressBar;
  engine::Ref<engine::Image> QuestProgressBarFill;
  engine::Ref<engine::Text> QuestProgressText;
  engine::Ref<engine::Button> AchieveBtn;
  engine::Ref<engine::Text> AchieveBtnText;
  engine::Ref<engine::Button> DisPatchBtn;
  engine::Ref<engine::Text> DispatchBtnText;
  QuestData* data = nullptr;  // a record of the live player record's quest list

  void SetBar(QuestData* quest);
  void SetStars(const QuestChart& chart);
  void SetDispatchInfo(QuestData* quest, const QuestChart& chart);
  // Counts the seconds left down in unscaled time, then waits frame by frame for the game clock
  // to call the quest finished and shows Achieve.
  engine::Routine TimeProgress(int totalMin, double progressSec);

  // "HH:MM:SS" of whole seconds, each part at least two digits; hours are not limited to 24.
  static std::string Clock(int64_t seconds);
};
