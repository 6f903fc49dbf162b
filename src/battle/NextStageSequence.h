#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

// The stage-number banner that slides across the screen when a stage is set up. It rests at
// anchored x -900 between stages.
class NextStageSequence : public engine::Behaviour {
 public:
  static constexpr float kRestX = -900;
  static constexpr float kShowX = 0;
  static constexpr float kLeaveX = 900;

  engine::Ref<engine::RectTransform> ObjRect;
  engine::Ref<engine::Text> StageText;

  // Shows "Stage N" for the player's stage: in over 0.5 s, 1 s still, out over 0.5 s.
  void NextStageSeq();
  // Pulls the banner back to rest at once.
  void Back();
};
