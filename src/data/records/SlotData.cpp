/*
 * Tracks one slot's progress and converts it to and from JSON. IncUpgradeStack queues pending
 * levels, SetLotteriedUpgradeBars notes a number together with its drawn choices, and PowerUp
 * settles one pick by using up a queue entry and raising a counter in AtkData. LevelUp is separate
 * from that path and needs a live stage hub, because the gold is held by the live player record.
 */
#include "data/records/SlotData.h"

#include <algorithm>

#include "data/constants/ConstantData.h"
#include "data/records/Counter.h"
#include "data/records/PlayerData.h"
#include "data/records/RecordJson.h"
#include "data/records/StageHub.h"

using namespace record_json;

nlohmann::json AttackData::ToJson() const {
  nlohmann::json j = nlohmann::json::object();
  Write(j, "Front", Front);
  Write(j, "Diagonal", Diagonal);
  Write(j, "Piercing", Piercing);
  Write(j, "Multi", Multi);
  Write(j, "Boom", Boom);
  Write(j, "Bounce", Bounce);
  Write(j, "AtkUp", AtkUp);
  Write(j, "Size", Size);
  Write(j, "Push", Push);
  return j;
}

// The strings are the saved keys, so renaming one makes existing saves skip that member.
void AttackData::ReadJson(const nlohmann::json& j) {
  Read(j, "Front", Front);
  Read(j, "Diagonal", Diagonal);
  Read(j, "Piercing", Piercing);
  Read(j, "Multi", Multi);
  Read(j, "Boom", Boom);
  Read(j, "Bounce", Bounce);
  Read(j, "AtkUp", AtkUp);
  Read(j, "Size", Size);
  Read(j, "Push", Push);
}

void SlotData::Init(int32_t number) {
  No = number;
  Lv = 1;
  Power = 0;
  PowerUpStackDatas.clear();
  PowerUpListLvs.clear();
  PowerUpLists.clear();
}

bool SlotData::LevelUp() {
  StageHub* hub = StageHub::Current();
  if (!hub || !hub->LivePlayerData()) return false;
  // Priced from the level before the raise; reading it after Lv changes would charge for the next
  // level.
  const double cost = ConstantData::GetLvUpCost(Lv);
  if (hub->LivePlayerData()->Gold < cost) return false;
  Lv = AddCounter(Lv, 1);
  // Comes after the raise, so whatever the gold change sets off already sees the new level.
  hub->ChangeGold(-cost);
  return true;
}

void SlotData::IncUpgradeStack(int32_t level) {
  // A level that is already queued is not queued twice.
  if (std::find(PowerUpStackDatas.begin(), PowerUpStackDatas.end(), level) != PowerUpStackDatas.end()) return;
  PowerUpStackDatas.push_back(level);
}

void SlotData::SetLotteriedUpgradeBars(int32_t number, std::vector<AtkUpgradeType> choices) {
  // Drawing again for the same number keeps its single entry but still replaces the choices.
  if (std::find(PowerUpListLvs.begin(), PowerUpListLvs.end(), number) == PowerUpListLvs.end())
    PowerUpListLvs.push_back(number);
  PowerUpLists = std::move(choices);
}

void SlotData::PowerUp(int32_t number, AtkUpgradeType type) {
  std::erase(PowerUpListLvs, number);
  switch (type) {
    case AtkUpgradeType::Front: AtkData.Front = AddCounter(AtkData.Front, 1); break;
    case AtkUpgradeType::Diagonal: AtkData.Diagonal = AddCounter(AtkData.Diagonal, 1); break;
    case AtkUpgradeType::Piercing: AtkData.Piercing += 2; break;
    case AtkUpgradeType::Multi: AtkData.Multi = AddCounter(AtkData.Multi, 1); break;
    case AtkUpgradeType::Boom: AtkData.Boom = AddCounter(AtkData.Boom, 1); break;
    case AtkUpgradeType::Bounce: AtkData.Bounce += 2; break;
    case AtkUpgradeType::AtkUp: AtkData.AtkUp = AddCounter(AtkData.AtkUp, 1); break;
    case AtkUpgradeType::Size: AtkData.Size = AddCounter(AtkData.Size, 1); break;
    case AtkUpgradeType::Push: AtkData.Push = AddCounter(AtkData.Push, 1); break;
    default: break;
  }
  // Drops the oldest queued level, whatever number was passed: a queue of 10, 20 becomes 20.
  if (!PowerUpStackDatas.empty()) PowerUpStackDatas.erase(PowerUpStackDatas.begin());
  Power = AddCounter(Power, 1);
}

nlohmann::json SlotData::ToJson() const {
  nlohmann::json j = nlohmann::json::object();
  Write(j, "No", No);
  Write(j, "Lv", Lv);
  Write(j, "Power", Power);
  Write(j, "AtkData", AtkData);
  Write(j, "PowerUpStackDatas", PowerUpStackDatas);
  Write(j, "PowerUpListLvs", PowerUpListLvs);
  Write(j, "PowerUpLists", PowerUpLists);
  return j;
}

void SlotData::ReadJson(const nlohmann::json& j) {
  Read(j, "No", No);
  Read(j, "Lv", Lv);
  Read(j, "Power", Power);
  // A stored AtkData replaces the whole object, so members missing inside it become 0 instead of
  // keeping their current values.
  Read(j, "AtkData", AtkData);
  Read(j, "PowerUpStackDatas", PowerUpStackDatas);
  Read(j, "PowerUpListLvs", PowerUpListLvs);
  Read(j, "PowerUpLists", PowerUpLists);
}
