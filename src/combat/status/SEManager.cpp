#include "combat/status/SEManager.h"

#include <vector>

#include "battle/HeroBase.h"
#include "battle/Slot.h"
#include "battle/StageManager.h"
#include "screens/dialog/BackkeyManager.h"

void SEManager::Apply() {
  StageManager* stage = StageManager::Ins();
  if (!stage) return;
  InitAllStat();
  for (const auto& slot : stage->Slots)
    if (slot) slot->SetLvUpCost();
}

void SEManager::InitAllStat() {
  StageManager* stage = StageManager::Ins();
  if (!stage) return;
  stage->PlayerStat.InitValues();
  if (auto* backkey = BackkeyManager::Ins()) backkey->RestoreGameSpeed();
  for (const auto& ref : std::vector(HeroBase::Heroes)) {
    HeroBase* hero = ref.Get();
    if (!hero || !hero->Data) continue;
    const SlotData* slot = stage->FindSlotData(hero->Data->SlotNo);
    hero->Stat.InitData(hero->Data, slot ? slot->Lv : 1);
  }
}
