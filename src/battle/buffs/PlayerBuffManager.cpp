/*
 * Keeps timed buffs as records of the player data and mirrors the running ones into the stat
 * sheet. Adding a buff stores it and restarts all stored ones; a start applies the effect and
 * replaces its type's countdown, which undoes the effect and removes the record at the end. Record
 * and stat sheet are looked up through the current StageHub at each use, so without a hub nothing
 * is applied. Countdowns hold plain pointers to records and must confirm after every wait that the
 * record is still stored.
 */
#include "battle/buffs/PlayerBuffManager.h"

#include <algorithm>
#include <vector>

#include "battle/ports/StageScreens.h"
#include "data/clock/TimeManager.h"
#include "data/constants/ConstantData.h"
#include "data/records/PlayerData.h"
#include "data/records/StageHub.h"
#include "data/stat/PlayerStat.h"

namespace {

PlayerData* LivePlayer() {
  StageHub* hub = StageHub::Current();
  return hub ? hub->LivePlayerData() : nullptr;
}

PlayerStat* LiveStat() {
  StageHub* hub = StageHub::Current();
  return hub ? hub->LivePlayerStat() : nullptr;
}

// The speed buff sets the game speed only when no open dialog stops time; otherwise the speed
// is applied when the last such dialog closes.
void ApplyGameSpeed() {
  if (StageScreens* screens = StageScreens::Current()) screens->RestoreGameSpeed();
}

// The cap keeps an unexpected type value inside the four entries of cBuff.
size_t IndexOf(PlayerBuffType type) { return std::min<size_t>(static_cast<size_t>(type), 3); }

}  // namespace

void PlayerBuffManager::AddBuff(PlayerBuffType type, double durationTime) {
  if (PlayerData* player = LivePlayer()) player->AddBuff(type, durationTime, TimeManager::Now());
  RunAllBuffs();
}

void PlayerBuffManager::RunAllBuffs() {
  PlayerData* player = LivePlayer();
  if (!player) return;
  // A buff that ends inside its first step leaves the list; walk a copy so none is skipped.
  std::vector<PlayerBuffData*> buffs;
  for (const auto& b : player->PlayerBuffs) buffs.push_back(b.get());
  for (PlayerBuffData* b : buffs)
    if (IsStored(b)) StartBuff(b);
}

void PlayerBuffManager::StartBuff(PlayerBuffData* data) {
  PlayerStat* stat = LiveStat();
  if (!stat || !data) return;
  switch (data->Type) {
    case PlayerBuffType::GameSpeed:
      stat->GameSpd = ConstantData::BuffGameSpeedRate;
      ApplyGameSpeed();
      break;
    case PlayerBuffType::UseAutoSkill:
      stat->UseAutoSkill = true;
      break;
    case PlayerBuffType::GainGold:
      stat->GainGold = ConstantData::BuffGainGoldRate;
      break;
    case PlayerBuffType::None:
      break;
  }
  engine::Coroutine& running = cBuff[IndexOf(data->Type)];
  // Without this, a restarted buff would have two countdowns reporting on the same event.
  if (running) StopCoroutine(running);
  running = StartCoroutine(BuffSequence(data));
}

engine::Routine PlayerBuffManager::BuffSequence(PlayerBuffData* data) {
  const PlayerBuffType type = data->Type;
  engine::Event<double>* event = EventOf(type);
  while (IsStored(data)) {
    // DurationTime is in minutes: 10 gives 600 seconds, and 45 seconds after the start the event
    // reports 555.
    const double duration = data->DurationTime * 60.0;
    // Read from the clock at each step, not counted up, so late or uneven waits do not lengthen
    // the buff.
    const double elapsed = Elapsed(*data);
    if (event) event->Invoke(duration - elapsed);
    if (elapsed >= duration) {
      // The last report can be zero or slightly negative, so listeners must accept both.
      if (event) event->Invoke(duration - Elapsed(*data));
      EndBuff(data);
      co_return;
    }
    co_await engine::WaitForSeconds{1};
  }
}

void PlayerBuffManager::EndBuff(PlayerBuffData* data) {
  if (PlayerStat* stat = LiveStat()) switch (data->Type) {
      case PlayerBuffType::GameSpeed:
        stat->GameSpd = PlayerStat::kBaseGameSpd;
        ApplyGameSpeed();
        break;
      case PlayerBuffType::UseAutoSkill:
        stat->UseAutoSkill = false;
        break;
      case PlayerBuffType::GainGold:
        stat->GainGold = 1;
        break;
      case PlayerBuffType::None:
        break;
    }
  // Comes last because the switch still reads the record; the pointer must not be used once it is
  // removed.
  if (PlayerData* player = LivePlayer()) player->RemoveBuff(data);
}

engine::Event<double>* PlayerBuffManager::EventOf(PlayerBuffType type) {
  switch (type) {
    case PlayerBuffType::GameSpeed:
      return &GameSpeedBuffAdded;
    case PlayerBuffType::UseAutoSkill:
      return &AutoSkillBuffAdded;
    case PlayerBuffType::GainGold:
      return &GainGoldBuffAdded;
    case PlayerBuffType::None:
      break;
  }
  return nullptr;
}

bool PlayerBuffManager::IsStored(const PlayerBuffData* data) const {
  PlayerData* player = LivePlayer();
  if (!player || !data) return false;
  // Compares addresses only and never reads through data, so a pointer to a removed record may be
  // passed.
  return std::any_of(player->PlayerBuffs.begin(), player->PlayerBuffs.end(),
                     [data](const auto& b) { return b.get() == data; });
}

double PlayerBuffManager::Elapsed(const PlayerBuffData& data) {
  return std::max(0.0, TimeManager::Now() - data.StartTime);
}
