/*
 * Keeps the dungeon's ticket count, recharge clock and floor levels in memory and writes them to
 * RecordStore as one JSON object. Load or Init has to run first, because they set loaded_ and Save
 * refuses to write without it. Spending a ticket at a count of 5 starts the recharge clock, and
 * CheckDungeonTicketAdd later turns elapsed seconds into tickets and moves that clock on.
 */
#include "data/records/DungeonSaveData.h"

#include <cmath>

#include "data/clock/TimeManager.h"
#include "data/constants/ConstantData.h"
#include "data/records/RecordJson.h"
#include "data/records/RecordStore.h"
#include "engine/log/Debug.h"

using namespace record_json;

void DungeonSaveData::Init() {
  loaded_ = true;
  TicketCount = 5;
  TicketChargeStartTime = engine::DateTime::UtcNow();
  TicketChargeLeftTime = 0;
  CurDungeonLv = 1;
  TopDungeonLv = 1;
  Save();
}

void DungeonSaveData::Load() {
  DungeonSaveData stored;
  if (LoadStoredRecord(kSaveKey, stored)) {
    *this = stored;
    // ReadJson does not touch loaded_, so the copied record brings false with it; without this
    // line the Save below would be refused.
    loaded_ = true;
  } else {
    Init();
  }
  Save();
}

void DungeonSaveData::Save() {
  if (!loaded_) {
    engine::Debug::LogWarning("DungeonSaveData: a record that was never loaded is not saved");
    return;
  }
  RecordStore::Store(kSaveKey, ToJson());
}

void DungeonSaveData::UseTicket() {
  // At a lower count a charge is already running, and restarting it would throw away the time
  // gathered so far.
  if (TicketCount == 5) TicketChargeStartTime = TimeManager::Now();
  --TicketCount;
  Save();
}

void DungeonSaveData::CheckDungeonTicketAdd(double seconds) {
  // A charge start in the future of the clock gives a negative span: it counts as none.
  if (!(seconds > 0)) seconds = 0;
  const double period = ConstantData::DungeonEnterTicketAddTime * 60.0;
  const double added = std::trunc(seconds / period);
  const double remainder = std::nearbyint(std::fmod(seconds, period));
  // Adding in double keeps a very long absence from overflowing the 32-bit count before the cap is
  // applied.
  const double count = static_cast<double>(TicketCount) + added;
  if (count > ConstantData::DungeonEnterMaxTicketCount) {
    TicketCount = ConstantData::DungeonEnterMaxTicketCount;
  } else {
    TicketCount = static_cast<int32_t>(count);
    // With a period of 600 seconds, 1500 seconds credit 2 tickets and leave 300, so the start is
    // set 300 seconds back and the next ticket keeps its progress.
    TicketChargeStartTime = TimeManager::Now().AddSeconds(-remainder);
  }
  Save();
}

void DungeonSaveData::SetCurDungeonLv(int32_t floor) {
  CurDungeonLv = floor;
  Save();
}

void DungeonSaveData::SetTopDungeonLv(int32_t floor) {
  if (floor > TopDungeonLv) TopDungeonLv = floor;
  Save();
}

nlohmann::json DungeonSaveData::ToJson() const {
  nlohmann::json j = nlohmann::json::object();
  Write(j, "TicketCount", TicketCount);
  Write(j, "TicketChargeStartTime", TicketChargeStartTime);
  Write(j, "TicketChargeLeftTime", TicketChargeLeftTime);
  Write(j, "CurDungeonLv", CurDungeonLv);
  Write(j, "TopDungeonLv", TopDungeonLv);
  return j;
}

void DungeonSaveData::ReadJson(const nlohmann::json& j) {
  if (!j.is_object()) throw RecordReadError("the stored value is not an object");
  Read(j, "TicketCount", TicketCount);
  Read(j, "TicketChargeStartTime", TicketChargeStartTime);
  Read(j, "TicketChargeLeftTime", TicketChargeLeftTime);
  Read(j, "CurDungeonLv", CurDungeonLv);
  Read(j, "TopDungeonLv", TopDungeonLv);
}
