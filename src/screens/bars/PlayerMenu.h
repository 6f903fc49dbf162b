#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

// The fold-out menu above the bottom bar's Menu button: Setting, Rank and Attendance. Opening
// slides the items up one after another; closing slides them back and then parks them out of
// sight. At most one of the two sequences runs; starting one stops the other.
class PlayerMenu : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> SettingBtn;
  engine::Ref<engine::Text> SettingBtnText;
  engine::Ref<engine::Button> RankBtn;
  engine::Ref<engine::Text> RankBtnText;
  engine::Ref<engine::Button> AttendanceBtn;
  engine::Ref<engine::Text> AttendanceBtnText;
  // The items that fold out, from the Menu button outwards.
  std::vector<engine::Ref<engine::RectTransform>> MenusTrf;
  engine::Coroutine cOpenSeq;
  engine::Coroutine cCloseSeq;

  // Anchored y of item i when open: kItemStep × i + kItemStep; when parked: kParkedY.
  static constexpr float kItemStep = 200;
  static constexpr float kParkedY = -250;
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kItemDelaySeconds = 0.1f;

  void Start() override;
  void Open();
  void Close();
  engine::Routine OpenSeq();
  engine::Routine CloseSeq();

 private:
  void SlideItem(engine::RectTransform* item, float y);
  // Stops the slides running on the items.
  void KillSlides();
};
