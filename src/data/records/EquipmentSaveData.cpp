/*
 * Holds one record per equipment table row and changes them through drawing, fusing, equipping and
 * enchanting. Load fills the list from the store, or Init builds it from the table, and
 * CheckAddData then adds rows the list lacks. A draw picks a grade and a level by weight, finds
 * the matching table row and passes its id to Get, which opens the item and counts the copy. The
 * weapon and accessory gachas share that path but keep separate levels and experience.
 */
#include "data/records/EquipmentSaveData.h"

#include <cmath>

#include "data/constants/ConstantData.h"
#include "data/records/Counter.h"
#include "data/records/RecordJson.h"
#include "data/records/RecordStore.h"
#include "data/records/StageHub.h"
#include "data/tables/CsvData.h"
#include "engine/log/Debug.h"
#include "foundation/random/LotteryCalculator.h"

using namespace record_json;

void EquipmentData::Init(const std::string& id, EquipmentType type) {
  Id = id;
  EnchantLv = 1;
  Count = 0;
  isOpen = false;
  Type = type;
  isEquip = false;
}

nlohmann::json EquipmentData::ToJson() const {
  nlohmann::json j = nlohmann::json::object();
  Write(j, "Id", Id);
  Write(j, "EnchantLv", EnchantLv);
  Write(j, "Count", Count);
  Write(j, "isOpen", isOpen);
  Write(j, "Type", Type);
  Write(j, "isEquip", isEquip);
  return j;
}

void EquipmentData::ReadJson(const nlohmann::json& j) {
  Read(j, "Id", Id);
  Read(j, "EnchantLv", EnchantLv);
  Read(j, "Count", Count);
  Read(j, "isOpen", isOpen);
  Read(j, "Type", Type);
  Read(j, "isEquip", isEquip);
}

// Searches the list from the front and gives nullptr for an unknown id. Datas keeps ownership; the
// pointer survives additions to the list, but not Init or a successful Load, which destroy the old
// items.
EquipmentData* EquipmentSaveData::Find(const std::string& id) const {
  for (const auto& d : Datas)
    if (d->Id == id) return d.get();
  return nullptr;
}

void EquipmentSaveData::Init() {
  loaded_ = true;
  Datas.clear();
  for (const auto& [id, row] : CsvData::Ins()->EquipmentChart) {
    auto d = std::make_unique<EquipmentData>();
    d->Init(id, row.Type);
    Datas.push_back(std::move(d));
  }
  EnchantStone = 0;
  WeaponLv = 1;
  WeaponExp = 0;
  AccLv = 1;
  AccExp = 0;
  Save();
}

void EquipmentSaveData::Load() {
  EquipmentSaveData stored;
  if (LoadStoredRecord(kSaveKey, stored)) {
    *this = std::move(stored);
    // loaded_ is not part of the JSON, so the moved-in record has it false; it must be true before
    // CheckAddData and Save run.
    loaded_ = true;
  } else {
    Init();
  }
  // A stored record may be older than the table, so rows without an item are added here as
  // unopened items with no copies.
  CheckAddData();
  Save();
}

void EquipmentSaveData::Save() {
  if (!loaded_) {
    engine::Debug::LogWarning("EquipmentSaveData: a record that was never loaded is not saved");
    return;
  }
  RecordStore::Store(kSaveKey, ToJson());
}

void EquipmentSaveData::CheckAddData() {
  for (const auto& [id, row] : CsvData::Ins()->EquipmentChart) {
    if (Find(id)) continue;
    auto d = std::make_unique<EquipmentData>();
    d->Init(id, row.Type);
    Datas.push_back(std::move(d));
  }
  Save();
}

// The first copy both opens the item and adds to Count, so a new item given one copy ends with a
// Count of 1. An id that is not in Datas changes nothing.
void EquipmentSaveData::Get(const std::string& id, int32_t count) {
  for (auto& d : Datas) {
    if (d->Id != id) continue;
    if (d->isOpen) {
      d->Count = AddCounter(d->Count, count);
    } else {
      d->isOpen = true;
      d->Count = AddCounter(d->Count, count);
      // Runs on the first opening only, since further copies leave isOpen as it was. The hook is
      // optional and may be unset.
      if (RecordHooks::ApplyStatusEffects) RecordHooks::ApplyStatusEffects();
    }
  }
  Save();
}

// Keeps at most one equipped item per type by clearing the others of the same type. Items are
// compared by address, so the argument must point into Datas; a copy with the same Id would
// unequip the whole type. A null item or another type changes no flag.
void EquipmentSaveData::Equip(EquipmentData* item) {
  if (item && (item->Type == EquipmentType::Weapon || item->Type == EquipmentType::Acc)) {
    for (auto& d : Datas) {
      if (d.get() == item)
        d->isEquip = true;
      else if (d->Type == item->Type)
        d->isEquip = false;
    }
  }
  Save();
}

void EquipmentSaveData::EnchantLvUp(EquipmentData* item) {
  if (item) item->EnchantLvUp();
  Save();
}

// Turns each five copies into one copy of the next step and keeps the rest: 12 copies give 2 fused
// copies and leave 2. With fewer than five, nothing is fused.
void EquipmentSaveData::Fusion(EquipmentData* item) {
  if (item && item->Count >= 5) {
    const auto& table = CsvData::Ins()->EquipmentChart;
    const EquipmentChart& row = table.Get(item->Id);
    // The old count is kept because Count is overwritten on the next line, while the number of
    // fused copies, n / 5, is needed further down.
    const int32_t n = item->Count;
    item->Count = n % 5;
    // Levels count down within a grade, and level 1 leads to level 5 of the next grade: grade 2
    // level 3 becomes grade 2 level 2, and grade 2 level 1 becomes grade 3 level 5.
    const int32_t nextGrade = row.Level != 1 ? row.Grade : row.Grade + 1;
    const int32_t nextLevel = row.Level != 1 ? row.Level - 1 : 5;
    for (auto& d : Datas) {
      // Find may give null for a stored item whose id is no longer in the table; such an item is
      // passed over.
      const EquipmentChart* target = table.Find(d->Id);
      if (!target || target->Type != row.Type || target->Grade != nextGrade || target->Level != nextLevel) continue;
      d->isOpen = true;
      d->Count = AddCounter(d->Count, n / 5);
    }
  }
  Save();
}

namespace {
// Shared by both gachas through references to their level and experience. A call raises the level
// by at most one and carries the surplus over: with a NeedCount of 100, 90 plus 35 gives one level
// and leaves 25. If the level has no row, the added experience stays and the level does not
// change.
void ExpUp(int32_t count, int32_t& lv, int32_t& exp) {
  exp += count;
  const auto* row = CsvData::Ins()->EquipmentLvChart.Find(std::to_string(lv));
  if (!row) {
    engine::Debug::LogError("EquipmentLvChart has no row for gacha level " + std::to_string(lv));
    return;
  }
  if (exp >= row->NeedCount) {
    ++lv;
    exp -= row->NeedCount;
  }
}
}  // namespace

void EquipmentSaveData::WeaponExpUp(int32_t count) {
  ExpUp(count, WeaponLv, WeaponExp);
  Save();
}

void EquipmentSaveData::AccExpUp(int32_t count) {
  ExpUp(count, AccLv, AccExp);
  Save();
}

std::vector<std::string> EquipmentSaveData::Gacha(int32_t count, EquipmentType type, int32_t gachaLv) {
  std::vector<std::string> result;
  // The gacha level selects the grade weights; a level without a row ends the draw with an empty
  // result.
  const auto* lvRow = CsvData::Ins()->EquipmentLvChart.Find(std::to_string(gachaLv));
  if (!lvRow) {
    engine::Debug::LogError("EquipmentLvChart has no row for gacha level " + std::to_string(gachaLv));
    return result;
  }
  const std::vector<int> gradeWeights(lvRow->Probs.begin(), lvRow->Probs.end());
  const std::vector<int> levelWeights(ConstantData::EquipmentGachaLvProbs.begin(),
                                      ConstantData::EquipmentGachaLvProbs.end());
  for (int32_t i = 0; i < count; ++i) {
    // The lottery result is a zero-based index, so index 0 means grade 1.
    const int32_t grade = LotteryCalculator::LotteryIntWeight(gradeWeights) + 1;
    const int32_t levelIndex = LotteryCalculator::LotteryIntWeight(levelWeights);
    // The top step, grade 5 level 1, is reached only by fusion.
    const int32_t level = (grade == 5 && levelIndex == 0) ? 2 : levelIndex + 1;
    // Takes the first row that fits grade, level and type. If no row fits, this draw adds nothing,
    // so the result can be shorter than count.
    for (const auto& [id, row] : CsvData::Ins()->EquipmentChart) {
      if (row.Grade == grade && row.Level == level && row.Type == type) {
        result.push_back(id);
        Get(id, 1);
        break;
      }
    }
  }
  return result;
}

// The draw uses the level held before the call, and experience is added afterwards, so a level
// gained here first counts in the next call.
std::vector<std::string> EquipmentSaveData::GachaWeapon(int32_t count) {
  auto result = Gacha(count, EquipmentType::Weapon, WeaponLv);
  // Experience is still collected at level 7, which can lead to level 8; from there on it stands
  // still.
  if (WeaponLv <= 7) WeaponExpUp(count);
  return result;
}

std::vector<std::string> EquipmentSaveData::GachaAcc(int32_t count) {
  auto result = Gacha(count, EquipmentType::Acc, AccLv);
  if (AccLv <= 7) AccExpUp(count);
  return result;
}

void EquipmentSaveData::GetEnchantStone(double amount) {
  // A NaN or infinity added once would stay in the total through later additions, so it is stopped
  // before the sum. Negative amounts pass and lower the total.
  if (!std::isfinite(amount)) {
    engine::Debug::LogError("EquipmentSaveData: refused a non-finite change of enchant stones");
    return;
  }
  EnchantStone += amount;
  Save();
}

nlohmann::json EquipmentSaveData::ToJson() const {
  nlohmann::json j = nlohmann::json::object();
  Write(j, "Datas", Datas);
  Write(j, "WeaponLv", WeaponLv);
  Write(j, "WeaponExp", WeaponExp);
  Write(j, "AccLv", AccLv);
  Write(j, "AccExp", AccExp);
  Write(j, "EnchantStone", EnchantStone);
  return j;
}

void EquipmentSaveData::ReadJson(const nlohmann::json& j) {
  // The exception leaves this record's members untouched, as no Read has run yet.
  if (!j.is_object()) throw RecordReadError("the stored value is not an object");
  Read(j, "Datas", Datas);
  Read(j, "WeaponLv", WeaponLv);
  Read(j, "WeaponExp", WeaponExp);
  Read(j, "AccLv", AccLv);
  Read(j, "AccExp", AccExp);
  Read(j, "EnchantStone", EnchantStone);
}
