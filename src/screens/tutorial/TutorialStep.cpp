/*
 * SetStep fills the overlay's label with localised text, and PlayStep carries out the tapped step
 * on slot 3 or through the dialog manager. Heroes and slots are looked up at each call, so when
 * none match, the action does nothing.
 */
#include "screens/tutorial/TutorialStep.h"

#include <string>
#include <vector>

#include "battle/HeroBase.h"
#include "battle/Slot.h"
#include "battle/StageManager.h"
#include "battle/skills/SkillController.h"
#include "data/localisation/LanguageManager.h"
#include "data/records/PlayerRecords.h"
#include "engine/ui/Text.h"
#include "screens/dialog/DialogManager.h"

namespace {

// The slot the tutorial's steps are about: the middle one.
constexpr int kTutorialSlot = 3;

// The deployed heroes standing in the tutorial's slot, walked over a copy of the list.
std::vector<HeroBase*> HeroesInSlot() {
  // Raw pointers, meant for use within the same call; heroes without data are left out.
  std::vector<HeroBase*> out;
  for (const auto& ref : std::vector(HeroBase::Heroes))
    if (HeroBase* hero = ref.Get(); hero && hero->Data && hero->Data->SlotNo == kTutorialSlot) out.push_back(hero);
  return out;
}

// Slots are matched by their own No, not by their position in the list.
std::vector<Slot*> TutorialSlots() {
  std::vector<Slot*> out;
  if (StageManager* stage = StageManager::Ins())
    for (const auto& ref : stage->Slots)
      if (Slot* slot = ref.Get(); slot && slot->No == kTutorialSlot) out.push_back(slot);
  return out;
}

}  // namespace

void TutorialStep::SetStep(int no) {
  if (no < 1 || no > 6 || !StepDesc) return;
  // Step 4, for example, looks up "desc_tutorial_step_4".
  StepDesc->text = LanguageManager::Ins()->SetString("desc_tutorial_step_" + std::to_string(no));
}

void TutorialStep::PlayStep(int no) {
  // Step 1 has no case: its tap only moves the tutorial on.
  switch (no) {
    case 2:
      // Charges the skill by copying _CoolTime into CoolTime, ahead of step 3, which uses it.
      for (HeroBase* hero : HeroesInSlot())
        if (hero->SkillCon) hero->SkillCon->Skill.CoolTime = hero->SkillCon->Skill._CoolTime;
      break;
    case 3:
      for (HeroBase* hero : HeroesInSlot())
        if (hero->SkillCon) hero->SkillCon->UseSkill();
      break;
    case 4:
      for (Slot* slot : TutorialSlots()) slot->LevelUp();
      break;
    case 5:
      for (Slot* slot : TutorialSlots())
        if (auto* dialogs = DialogManager::Ins()) dialogs->OpenSlotPowerUp(slot->data);
      break;
    case 6:
      if (auto* dialogs = DialogManager::Ins()) dialogs->OpenAscension();
      break;
    default:
      break;
  }
}
