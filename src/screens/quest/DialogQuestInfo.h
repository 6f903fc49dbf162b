#pragma once
#include <vector>

#include "data/tables/QuestChart.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "screens/dialog/DialogController.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine
class DispatchEmptyIcon;
class HeroData;
class HeroIcon;
class QuestData;
class QuestInfoAttrIcon;
class QuestInfoGradeIcon;
class RewardIcon;

// The dispatch dialog of a waiting quest: its requirements, one hero slot per required attribute
// and the owned heroes that no quest holds. Dispatch reads the game clock from the network
// first; while it waits every tap is ignored, and the requirements are checked again with the
// answer before the quest starts.
class DialogQuestInfo : public DialogController {
 public:
  static inline engine::Ref<DialogQuestInfo> QuestInfo;

  engine::Ref<engine::Text> Title;
  engine::Ref<::RewardIcon> RewardIcon;
  std::vector<engine::Ref<DispatchEmptyIcon>> EmptyIcons;
  engine::Ref<QuestInfoGradeIcon> GradeIcon;
  std::vector<engine::Ref<QuestInfoAttrIcon>> AttrIcons;
  engine::Ref<engine::Button> DispatchBtn;
  engine::Ref<engine::Text> DispatchBtnText;
  engine::Ref<engine::Transform> HeroListTrf;
  std::vector<HeroData*> DispatchHeroes;  // in the order they were placed
  std::vector<engine::Ref<HeroIcon>> HeroIcons;
  bool fillCondition = false;
  QuestChart chart;
  QuestData* data = nullptr;

  void OpenDialog(QuestData* quest);
  void SetEmptyIcons();
  void SetConditions();
  void SetHeroes();
  void DispatchHero(HeroIcon* icon, HeroData* hero);
  void AddDispatchHero(HeroData* hero);
  void RemoveDispatchHero(HeroData* hero);
  void CheckCondition();
  engine::Routine RunDispatch();

  // True while the dispatch waits for the clock: taps change nothing.
  bool IsLocked() const { return locked_; }

  void OnDisable() override;

 private:
  // The placed heroes are still owned and on no quest, and the quest still waits on the board.
  bool StillDispatchable() const;
  void SetLocked(bool locked);
  bool locked_ = false;
};
