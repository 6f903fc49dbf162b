#include "battle/buffs/PlayerBuffManager.h"

#include "data/clock/TimeManager.h"
#include "data/records/PlayerData.h"
#include "data/records/StageHub.h"

void PlayerBuffManager::AddBuff(PlayerBuffType type, double durationTime) {
  StageHub* hub = StageHub::Current();
  if (PlayerData* player = hub ? hub->LivePlayerData() : nullptr) player->AddBuff(type, durationTime, TimeManager::Now());
  RunAllBuffs();
}

void PlayerBuffManager::RunAllBuffs() {}
