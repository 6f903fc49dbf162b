/*
 * Creates, loads, repairs and stores the player's whole progress as one JSON object. Init builds a
 * new record from defaults and the data tables, while Load takes the stored one, adds heroes,
 * relics and castles the tables have gained, and then repairs slots and start heroes. Both set
 * loaded_ before anything is saved, as Save refuses without it. Slots, heroes and the other
 * entries are held by pointer, so code elsewhere can keep referring to them while the lists grow.
 */
#include "data/records/PlayerData.h"

#include <algorithm>

#include "data/clock/TimeManager.h"
#include "data/constants/ConstantData.h"
#include "data/records/RecordJson.h"
#include "data/records/RecordStore.h"
#include "data/tables/CsvData.h"
#include "engine/log/Debug.h"

using namespace record_json;

void PlayerData::Init() {
  // Has to come first: AddHero further down calls Save, which would be refused while this is
  // false.
  loaded_ = true;
  PlayAppCount = 1;
  IsFirstPlay = true;
  SoulStone = 0;
  QuestLv = 1;
  ClearQuestCount = 0;
  TotalClearQuestCount = 0;
  OnBGM = true;
  OnSFX = true;
  Gold = 0;
  Magicite = 0;
  Stage = 1;
  TopStage = 1;
  AscensionCount = 0;
  TouchAttackLv = 1;
  OnDmgText = true;
  OfflineStartTime = TimeManager::Now();
  TutorialStep = 0;
  QuestResetStartTime = TimeManager::Now();
  CheckLv = 1;
  CheckCount = 0;
  CheckStartTime = TimeManager::Now();
  AutoLvUp = false;
  ResisterHeroes();
  ResisterRelics();
  ResisterQuests();
  ResisterCastle();
  NewSlots();
  // AddHero marks a hero that is already in the list and does not create one, so ResisterHeroes
  // must have run before.
  for (auto id : ConstantData::StartHeroes) AddHero(std::string(id));
  Save();
}

void PlayerData::Load() {
  // Reading into a separate record keeps this one unchanged until the load has succeeded. The move
  // then replaces the lists, and pointers to their earlier entries become invalid.
  PlayerData stored;
  if (LoadStoredRecord(kSaveKey, stored)) {
    *this = std::move(stored);
    loaded_ = true;
    // CurCT is written with each hero, but its stored value is not carried into a new session.
    for (auto& h : Heroes) h->CurCT = 0;
    // Levels start at 1 in Init, so a stored 0 is raised to that.
    if (CheckLv == 0) CheckLv = 1;
    // Adds what the tables have and the save lacks; entries already present keep their state.
    // Quests are not registered here, so the stored ones remain as they are.
    ResisterHeroes();
    ResisterRelics();
    ResisterCastle();
    // Runs after ResisterHeroes, so a start hero missing from the save is already in the list and
    // can be marked as owned.
    RepairAfterLoad();
  } else {
    Init();
  }
  Save();
}

void PlayerData::RepairAfterLoad() {
  // The battle indexes slots 1 to 5 by position and expects the start heroes to be owned.
  if (Slots.size() != 5) {
    engine::Debug::LogWarning("PlayerData: stored slots were incomplete and have been repaired");
    std::vector<std::unique_ptr<SlotData>> repaired;
    for (int32_t no = 1; no <= 5; ++no) {
      // Searches by No, not by position. If slots 2 and 4 were stored, they move to indexes 1 and
      // 3, and 1, 3 and 5 are made new. The null test is needed because a slot already moved out
      // leaves an empty pointer behind.
      auto it = std::find_if(Slots.begin(), Slots.end(), [no](const auto& s) { return s && s->No == no; });
      if (it != Slots.end()) {
        repaired.push_back(std::move(*it));
      } else {
        auto slot = std::make_unique<SlotData>();
        slot->Init(no);
        repaired.push_back(std::move(slot));
      }
    }
    Slots = std::move(repaired);
  }
  for (auto id : ConstantData::StartHeroes) {
    HeroData* h = FindHero(std::string(id));
    // A start hero without an entry gives null here and is passed over.
    if (h && !h->IsOwn) {
      engine::Debug::LogWarning("PlayerData: start hero " + std::string(id) + " was not owned and has been restored");
      h->IsOwn = true;
    }
  }
}

void PlayerData::Save() {
  if (!loaded_) {
    engine::Debug::LogWarning("PlayerData: a record that was never loaded is not saved");
    return;
  }
  RecordStore::Store(kSaveKey, ToJson());
}

void PlayerData::NewSlots() {
  // The slots on screen and the deployed heroes' attacks hold these records: each one is reset in
  // place, never replaced.
  constexpr size_t kSlots = 5;
  // Surplus slots are destroyed, so pointers to them become invalid; the first five keep their
  // addresses.
  if (Slots.size() > kSlots) Slots.resize(kSlots);
  for (size_t i = 0; i < kSlots; ++i) {
    // The list grows by one whenever the index reaches its end, so an empty list is filled to five
    // and a full one is left at its size.
    if (i == Slots.size()) Slots.push_back(std::make_unique<SlotData>());
    if (!Slots[i]) Slots[i] = std::make_unique<SlotData>();
    *Slots[i] = SlotData();
    // Slot numbers start at 1: index 0 becomes slot 1 and index 4 slot 5.
    Slots[i]->Init(static_cast<int32_t>(i) + 1);
  }
}

// Returns a pointer owned by Heroes, or nullptr when the id is unknown. Adding heroes does not
// invalidate it.
HeroData* PlayerData::FindHero(const std::string& id) const {
  for (const auto& h : Heroes)
    if (h->Id == id) return h.get();
  return nullptr;
}

void PlayerData::ResisterHeroes() {
  for (const auto& [id, rows] : CsvData::Ins()->HeroChart) {
    // HeroData::Init takes the id from the first row, so a hero without rows would get an empty
    // id. Heroes already listed are skipped, which keeps their grade and ownership and makes
    // repeated calls harmless.
    if (rows.empty() || FindHero(id)) continue;
    auto h = std::make_unique<HeroData>();
    h->Init(rows);
    Heroes.push_back(std::move(h));
  }
}

namespace {
// Relics and castles share one table and one record type; the row's Type decides which list an
// entry belongs to. Ids already in the list are skipped, so their levels are kept.
void ResisterRelicRows(std::vector<std::unique_ptr<RelicData>>& list, RelicType type) {
  for (const auto& entry : CsvData::Ins()->RelicChart) {
    const auto& id = entry.first;
    if (entry.second.Type != type) continue;
    if (std::any_of(list.begin(), list.end(), [&](const auto& r) { return r->Id == id; })) continue;
    auto r = std::make_unique<RelicData>();
    r->Init(id);
    list.push_back(std::move(r));
  }
}
}  // namespace

void PlayerData::ResisterRelics() { ResisterRelicRows(Relics, RelicType::Relic); }
void PlayerData::ResisterCastle() { ResisterRelicRows(Castles, RelicType::Castle); }

// Takes the first three level 1 quests in the table's order, or fewer if the table has fewer.
// Unlike the other registrations it does not look for existing entries, so a further call appends
// again.
void PlayerData::ResisterQuests() {
  int added = 0;
  for (const auto& [id, row] : CsvData::Ins()->QuestChart) {
    if (added == 3) break;
    if (row.Lv != 1) continue;
    auto q = std::make_unique<QuestData>();
    q->Init(row);
    Quests.push_back(std::move(q));
    ++added;
  }
}

// The keys must match those in ReadJson. loaded_ is left out because it describes this object, not
// the stored progress.
nlohmann::json PlayerData::ToJson() const {
  nlohmann::json j = nlohmann::json::object();
  Write(j, "IsFirstPlay", IsFirstPlay);
  Write(j, "PlayAppCount", PlayAppCount);
  Write(j, "Gold", Gold);
  Write(j, "Magicite", Magicite);
  Write(j, "SoulStone", SoulStone);
  Write(j, "Stage", Stage);
  Write(j, "TopStage", TopStage);
  Write(j, "AscensionCount", AscensionCount);
  Write(j, "TouchAttackLv", TouchAttackLv);
  Write(j, "Slots", Slots);
  Write(j, "Heroes", Heroes);
  Write(j, "Relics", Relics);
  Write(j, "Castles", Castles);
  Write(j, "Quests", Quests);
  Write(j, "PlayerBuffs", PlayerBuffs);
  Write(j, "QuestLv", QuestLv);
  Write(j, "ClearQuestCount", ClearQuestCount);
  Write(j, "TotalClearQuestCount", TotalClearQuestCount);
  Write(j, "OnBGM", OnBGM);
  Write(j, "OnSFX", OnSFX);
  Write(j, "OnDmgText", OnDmgText);
  Write(j, "OfflineStartTime", OfflineStartTime);
  Write(j, "TutorialStep", TutorialStep);
  Write(j, "QuestResetStartTime", QuestResetStartTime);
  Write(j, "CheckLv", CheckLv);
  Write(j, "CheckCount", CheckCount);
  Write(j, "CheckStartTime", CheckStartTime);
  Write(j, "AutoLvUp", AutoLvUp);
  return j;
}

void PlayerData::ReadJson(const nlohmann::json& j) {
  // Checked before the first Read, so a value of the wrong kind leaves all members unchanged.
  if (!j.is_object()) throw RecordReadError("the stored value is not an object");
  Read(j, "IsFirstPlay", IsFirstPlay);
  Read(j, "PlayAppCount", PlayAppCount);
  Read(j, "Gold", Gold);
  Read(j, "Magicite", Magicite);
  Read(j, "SoulStone", SoulStone);
  Read(j, "Stage", Stage);
  Read(j, "TopStage", TopStage);
  Read(j, "AscensionCount", AscensionCount);
  Read(j, "TouchAttackLv", TouchAttackLv);
  Read(j, "Slots", Slots);
  Read(j, "Heroes", Heroes);
  Read(j, "Relics", Relics);
  Read(j, "Castles", Castles);
  Read(j, "Quests", Quests);
  Read(j, "PlayerBuffs", PlayerBuffs);
  Read(j, "QuestLv", QuestLv);
  Read(j, "ClearQuestCount", ClearQuestCount);
  Read(j, "TotalClearQuestCount", TotalClearQuestCount);
  Read(j, "OnBGM", OnBGM);
  Read(j, "OnSFX", OnSFX);
  Read(j, "OnDmgText", OnDmgText);
  Read(j, "OfflineStartTime", OfflineStartTime);
  Read(j, "TutorialStep", TutorialStep);
  Read(j, "QuestResetStartTime", QuestResetStartTime);
  Read(j, "CheckLv", CheckLv);
  Read(j, "CheckCount", CheckCount);
  Read(j, "CheckStartTime", CheckStartTime);
  Read(j, "AutoLvUp", AutoLvUp);
}
