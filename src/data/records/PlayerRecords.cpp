/*
 * Holds the behaviour of the entries inside the player's record: heroes, relics, quests and buffs.
 * Each entry turns itself into JSON and back, while storing the record as a whole is left to
 * PlayerData. Relic purchases and level-ups first pay through the current StageHub and change the
 * relic only if that succeeds. Quests remember when and with which heroes they were sent out, and
 * later compare the elapsed time with the table's duration.
 */
#include "data/records/PlayerRecords.h"

#include <algorithm>
#include <cmath>

#include "data/clock/TimeManager.h"
#include "data/constants/ConstantData.h"
#include "data/records/Counter.h"
#include "data/records/PlayerData.h"
#include "data/records/RecordJson.h"
#include "data/records/StageHub.h"
#include "data/stat/PlayerStat.h"
#include "data/tables/CsvData.h"

using namespace record_json;

// The first row supplies id and grade. Without rows the hero gets an empty id and grade 0 instead
// of reading past the end.
void HeroData::Init(const std::vector<HeroChart>& rows) {
  Id = rows.empty() ? std::string() : rows.front().Id;
  Grade = rows.empty() ? 0 : rows.front().Grade;
  EnchantLv = 0;
  IsOwn = false;
  SlotNo = -1;
  CurCT = 0;
}

nlohmann::json HeroData::ToJson() const {
  nlohmann::json j = nlohmann::json::object();
  Write(j, "Id", Id);
  Write(j, "Grade", Grade);
  Write(j, "EnchantLv", EnchantLv);
  Write(j, "IsOwn", IsOwn);
  Write(j, "SlotNo", SlotNo);
  Write(j, "CurCT", CurCT);
  return j;
}

void HeroData::ReadJson(const nlohmann::json& j) {
  Read(j, "Id", Id);
  Read(j, "Grade", Grade);
  Read(j, "EnchantLv", EnchantLv);
  Read(j, "IsOwn", IsOwn);
  Read(j, "SlotNo", SlotNo);
  Read(j, "CurCT", CurCT);
}

namespace {
// Pays an amount of one currency through the hub when the live record holds enough.
bool Pay(CostType type, double amount) {
  StageHub* hub = StageHub::Current();
  // Both the hub and its live player record are needed; if either is absent, the payment is
  // refused and nothing changes.
  PlayerData* pd = hub ? hub->LivePlayerData() : nullptr;
  if (!pd) return false;
  switch (type) {
    case CostType::SoulStone:
      // An amount equal to the balance can be paid. The deduction is sent to the hub as a negative
      // change.
      if (amount > pd->SoulStone) return false;
      hub->ChangeSoulStone(-amount);
      return true;
    case CostType::Magicite:
      if (amount > pd->Magicite) return false;
      hub->ChangeMagicite(-amount);
      return true;
    case CostType::Gold:
      if (amount > pd->Gold) return false;
      hub->ChangeGold(-amount);
      return true;
    default: return false;
  }
}
}  // namespace

void RelicData::Init(const std::string& id) {
  Id = id;
  Lv = 0;
  isOwn = false;
  isMax = false;
}

// A refused payment returns before any field changes. After Init the level is 0, so a first
// purchase brings it to 1.
bool RelicData::Puechase() {
  const RelicChart& row = CsvData::Ins()->RelicChart.Get(Id);
  if (!Pay(row.PriceCostType, row.Price)) return false;
  isOwn = true;
  Lv = AddCounter(Lv, 1);
  if (Lv >= row.MaxLv) isMax = true;
  return true;
}

bool RelicData::LevelUp() {
  const RelicChart& row = CsvData::Ins()->RelicChart.Get(Id);
  // A MaxLv of 0 or below sets no limit in this test; otherwise a relic at its limit is refused
  // before any payment.
  if (row.MaxLv > 0 && Lv >= row.MaxLv) return false;
  // The cost is taken for the level held now, before it is raised.
  if (!Pay(row.LvUpCostType, row.GetLvUpCost(Lv))) return false;
  Lv = AddCounter(Lv, 1);
  if (Lv >= row.MaxLv) isMax = true;
  return true;
}

nlohmann::json RelicData::ToJson() const {
  nlohmann::json j = nlohmann::json::object();
  Write(j, "Id", Id);
  Write(j, "Lv", Lv);
  Write(j, "isOwn", isOwn);
  Write(j, "isMax", isMax);
  return j;
}

void RelicData::ReadJson(const nlohmann::json& j) {
  Read(j, "Id", Id);
  Read(j, "Lv", Lv);
  Read(j, "isOwn", isOwn);
  Read(j, "isMax", isMax);
}

// Leaves DispatchHeroes alone; ChangeQuest clears that list itself when it reuses the entry for
// another quest.
void QuestData::Init(const QuestChart& row) {
  Id = row.Id;
  StartTime = engine::DateTime::Now();
  IsDiapatch = false;
  IsComplete = false;
}

void QuestData::ChangeQuest(const QuestChart& row) {
  Init(row);
  DispatchHeroes.clear();
}

// Keeps hero ids instead of pointers, so the list can be written to JSON. Ids are appended to
// those already there, and null heroes are skipped.
void QuestData::Dispatch(engine::DateTime start, const std::vector<HeroData*>& heroes) {
  IsDiapatch = true;
  StartTime = start;
  for (const HeroData* h : heroes)
    if (h) DispatchHeroes.push_back(h->Id);
}

// Sets IsComplete once enough time has passed and never clears it. Quests that were not dispatched
// are left alone.
void QuestData::CheckCompelete() {
  if (!IsDiapatch) return;
  const int32_t time = CsvData::Ins()->QuestChart.Get(Id).Time;
  const float questTime = ConstantData::LivePlayerStat().QuestTime;
  // QuestTime is a percentage of the table's minutes, cut toward zero: 25 percent of 30 minutes is
  // 7.5 and counts as 7, so 37 minutes, or 2220 seconds, are needed. A negative value shortens the
  // quest.
  const int32_t extra = static_cast<int32_t>(std::trunc(questTime / 100.0f * static_cast<float>(time)));
  const TimeManager* clock = TimeManager::Ins();
  // With a TimeManager, the current time is its received time plus the seconds since; without one,
  // the system's UTC clock is used and nothing is added.
  const engine::DateTime received = clock ? clock->ReceivedTime : engine::DateTime::UtcNow();
  const double since = clock ? clock->SinceTime : 0.0;
  // A start stamped in the future counts from zero, never below.
  const double elapsed = std::max(0.0, (received - StartTime) + since);
  const float needed = static_cast<float>(time + extra) * 60.0f;
  if (elapsed >= needed) IsComplete = true;
}

nlohmann::json QuestData::ToJson() const {
  nlohmann::json j = nlohmann::json::object();
  Write(j, "Id", Id);
  Write(j, "StartTime", StartTime);
  Write(j, "DispatchHeroes", DispatchHeroes);
  Write(j, "IsDiapatch", IsDiapatch);
  Write(j, "IsComplete", IsComplete);
  return j;
}

void QuestData::ReadJson(const nlohmann::json& j) {
  Read(j, "Id", Id);
  Read(j, "StartTime", StartTime);
  Read(j, "DispatchHeroes", DispatchHeroes);
  Read(j, "IsDiapatch", IsDiapatch);
  Read(j, "IsComplete", IsComplete);
}

// The duration is in minutes, as PlayerData::AddBuff passes it on unchanged and adds further
// minutes to DurationTime later.
void PlayerBuffData::Init(PlayerBuffType type, engine::DateTime start, double duration) {
  Type = type;
  StartTime = start;
  DurationTime = duration;
}

nlohmann::json PlayerBuffData::ToJson() const {
  nlohmann::json j = nlohmann::json::object();
  Write(j, "Type", Type);
  Write(j, "StartTime", StartTime);
  Write(j, "DurationTime", DurationTime);
  return j;
}

void PlayerBuffData::ReadJson(const nlohmann::json& j) {
  Read(j, "Type", Type);
  Read(j, "StartTime", StartTime);
  Read(j, "DurationTime", DurationTime);
}
