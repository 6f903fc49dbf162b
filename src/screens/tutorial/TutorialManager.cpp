/*
 * Gold and stage events lead to SetTutorial, which shows the overlay of the step stored in the
 * player record once its condition holds. A tap goes to IncTutorialStep, which plays the step's
 * action, hides the overlay, raises the stored count and tests the next step at once. InitTutorial
 * has to run first: while Tutorials is empty, CurrentIndex finds no step and both calls do
 * nothing.
 */
#include "screens/tutorial/TutorialManager.h"

#include <cmath>
#include <vector>

#include "battle/HeroBase.h"
#include "battle/Slot.h"
#include "battle/StageManager.h"
#include "data/records/PlayerData.h"
#include "data/records/PlayerRecords.h"
#include "data/records/SlotData.h"
#include "engine/core/GameObject.h"
#include "screens/tutorial/TutorialStep.h"

PlayerData* TutorialManager::Player() {
  StageManager* stage = StageManager::Ins();
  return stage ? &stage->PlayerData : nullptr;
}

void TutorialManager::InitTutorial() {
  if (StageManager* stage = StageManager::Ins()) {
    // Removing first keeps a single subscription per event when InitTutorial runs again.
    stage->GoldChanged.RemoveOwner(this);
    stage->StageChanged.RemoveOwner(this);
    stage->GoldChanged.Add(this, [this](double value) { GoldChanged(value); });
    stage->StageChanged.Add(this, [this] { StageChanged(); });
  }
  Tutorials.clear();
  for (int n = 1; n <= TotalStep; ++n) Tutorials.emplace_back(n);
}

void TutorialManager::GoldChanged(double) { SetTutorial(); }

void TutorialManager::StageChanged() { SetTutorial(); }

void TutorialManager::OnDisable() {
  // The subscribed lambdas capture this, so they must not stay behind once the component is gone.
  if (StageManager* stage = StageManager::Ins()) {
    stage->GoldChanged.RemoveOwner(this);
    stage->StageChanged.RemoveOwner(this);
  }
}

bool TutorialManager::CurrentIndex(size_t& index) const {
  const PlayerData* player = Player();
  if (!player) return false;
  const int s = player->TutorialStep;
  // A layout with fewer overlays than steps, or a stored count out of range, ends the tutorial
  // there instead of reaching past the lists.
  if (s < 0 || s >= TotalStep) return false;
  // The number of steps done is also the index of the next one: with 2 done, index 2 is step 3.
  index = static_cast<size_t>(s);
  return index < Tutorials.size() && index < StepsObj.size() && StepsObj[index];
}

void TutorialManager::SetTutorial() {
  size_t s = 0;
  if (!CurrentIndex(s) || !CheckCondition(Tutorials[s])) return;
  engine::GameObject* overlay = StepsObj[s].Get();
  overlay->SetActive(true);
  if (auto* step = overlay->GetComponent<TutorialStep>()) step->SetStep(static_cast<int>(s) + 1);
}

bool TutorialManager::CheckCondition(const TutorialCondition& con) const {
  const PlayerData* player = Player();
  if (!player) return false;
  switch (con.Condition) {
    case TutorialConType::Gold:
      return con.Value <= player->Gold;
    case TutorialConType::Stage:
      return con.Value <= player->Stage;
    case TutorialConType::Level: {
      const StageManager* stage = StageManager::Ins();
      if (!stage || stage->Slots.size() < 3) return false;
      const Slot* third = stage->Slots[2].Get();
      if (!third || !third->data) return false;
      const int lv = static_cast<int>(std::trunc(con.Value));
      // The slot's level alone is not enough; a hero with data must also stand in slot 3.
      for (const auto& ref : HeroBase::Heroes) {
        const HeroBase* hero = ref.Get();
        if (hero && hero->Data && hero->Data->SlotNo == 3 && third->data->Lv == lv) return true;
      }
      return false;
    }
    // Steps without a condition pass here, so they show as soon as SetTutorial reaches them.
    default:
      return true;
  }
}

void TutorialManager::IncTutorialStep() {
  size_t s = 0;
  if (!CurrentIndex(s)) return;
  engine::GameObject* overlay = StepsObj[s].Get();
  // Only the shown step's target takes taps; a tap arriving otherwise counts for nothing.
  if (!overlay->activeSelf()) return;
  if (auto* step = overlay->GetComponent<TutorialStep>()) step->PlayStep(static_cast<int>(s) + 1);
  // Hiding follows the action because an event raised by the action can re-enter SetTutorial,
  // which still sees this step and shows it again. The reference is tested anew in case the action
  // destroyed the overlay.
  if (StepsObj[s]) StepsObj[s]->SetActive(false);
  // The count must rise before SetTutorial, or the same step would be shown again.
  if (PlayerData* player = Player()) player->IncTutorialStep();
  SetTutorial();
}
