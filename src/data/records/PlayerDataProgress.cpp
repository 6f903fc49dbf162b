// The player record's progress operations: currencies, stage, heroes, buffs, quests, attendance.
#include <algorithm>
#include <cmath>

#include "data/clock/TimeManager.h"
#include "data/constants/ConstantData.h"
#include "data/records/Counter.h"
#include "data/records/PlayerData.h"
#include "data/records/StageHub.h"
#include "data/stat/PlayerStat.h"
#include "data/tables/CsvData.h"
#include "engine/log/Debug.h"

namespace {
// Guards the currency changes: a balance that once became NaN would stay NaN, and cost comparisons
// against it would be false. The second argument just names the currency in the log.
bool Finite(double amount, const char* what) {
  if (std::isfinite(amount)) return true;
  engine::Debug::LogError(std::string("PlayerData: refused a non-finite change of ") + what);
  return false;
}

// The leaderboard hook is optional; without it the score is dropped silently.
void Report(const char* board, long score) {
  if (RecordHooks::ReportLeaderboard) RecordHooks::ReportLeaderboard(board, score);
}
}  // namespace

// Marks a registered hero as owned. An id that is not in Heroes adds nothing, so registration has
// to come first.
void PlayerData::AddHero(const std::string& id) {
  for (auto& h : Heroes)
    if (h->Id == id) h->IsOwn = true;
  Save();
}

// A running buff of the same type is prolonged and keeps its own start, and the start argument is
// then ignored: 30 minutes added to a buff of 30 gives 60 from the first start.
void PlayerData::AddBuff(PlayerBuffType type, double durationMin, engine::DateTime start) {
  bool matched = false;
  for (auto& b : PlayerBuffs)
    if (b->Type == type) {
      b->DurationTime += durationMin;
      matched = true;
    }
  if (!matched) {
    auto b = std::make_unique<PlayerBuffData>();
    b->Init(type, start, durationMin);
    PlayerBuffs.push_back(std::move(b));
  }
  Save();
}

void PlayerData::RemoveBuff(const PlayerBuffData* buff) {
  // Matches by address and destroys the entry, so the caller's pointer must not be used
  // afterwards. An unknown pointer removes nothing.
  std::erase_if(PlayerBuffs, [buff](const auto& b) { return b.get() == buff; });
  Save();
}

// Payment comes before ownership: the cost is compared with this record's balance, and the
// deduction goes through the hub. Without a current hub, with too little currency or with another
// cost type, nothing is paid and the result is false.
bool PlayerData::SummonHero(HeroData* hero, const HeroChart& row) {
  StageHub* hub = StageHub::Current();
  bool paid = false;
  if (hub) {
    switch (row.CostType) {
      case CostType::SoulStone:
        // A balance equal to the cost is enough.
        if (row.Cost <= SoulStone) {
          hub->ChangeSoulStone(-row.Cost);
          paid = true;
        }
        break;
      case CostType::Magicite:
        if (row.Cost <= Magicite) {
          hub->ChangeMagicite(-row.Cost);
          paid = true;
        }
        break;
      case CostType::Gold:
        if (row.Cost <= Gold) {
          hub->ChangeGold(-row.Cost);
          paid = true;
        }
        break;
      default: break;
    }
  }
  if (!paid) {
    Save();
    return false;
  }
  for (auto& h : Heroes)
    if (h.get() == hero) h->IsOwn = true;
  Save();
  return true;
}

bool PlayerData::UpgradeHero(HeroData* hero) {
  // The cost depends on the current grade, so it is read before Upgrade runs. A null hero is
  // refused by the same test.
  if (!hero || SoulStone < ConstantData::GetHeroUpgradeCost(hero->Grade)) return false;
  for (auto& h : Heroes)
    if (h.get() == hero) h->Upgrade();
  Save();
  return true;
}

bool PlayerData::EnchantHero(HeroData* hero) {
  // The cost follows the enchant level held before the raise.
  if (!hero || Magicite < ConstantData::GetHeroEnchantCost(hero->EnchantLv)) return false;
  for (auto& h : Heroes)
    if (h.get() == hero) h->EnchantLvUp();
  Save();
  return true;
}

void PlayerData::ChangeGold(double amount) {
  // The balance changes in memory only; it reaches the store with the next Save of this record.
  if (Finite(amount, "gold")) Gold += amount;
}

void PlayerData::ChangeSoulStone(double amount) {
  if (!Finite(amount, "soul stones")) return;
  SoulStone += amount;
  Save();
}

void PlayerData::ChangeMagicite(double amount) {
  if (!Finite(amount, "magicite")) return;
  Magicite += amount;
  Save();
}

void PlayerData::ChangeStage(int32_t count) {
  // Added in 64 bits so the sum cannot overflow, then held between 1 and the 32-bit maximum: stage
  // 3 with a count of -5 gives -2 and becomes 1.
  const int64_t next = static_cast<int64_t>(Stage) + count;
  Stage = next < 1 ? 1 : static_cast<int32_t>(std::min<int64_t>(next, INT32_MAX));
  // TopStage never falls here, and a report goes out only when a new highest stage is reached.
  if (Stage > TopStage) {
    TopStage = Stage;
    Report("TopStage", TopStage);
  }
  Save();
}

void PlayerData::ClearQuest(int32_t level) {
  // Quests below the current quest level add to neither count.
  if (level >= QuestLv) {
    ClearQuestCount = AddCounter(ClearQuestCount, 1);
    TotalClearQuestCount = AddCounter(TotalClearQuestCount, 1);
  }
  Save();
}

void PlayerData::QuestLvUp() {
  QuestLv = AddCounter(QuestLv, 1);
  // The count starts again for the new level, while TotalClearQuestCount goes on.
  ClearQuestCount = 0;
  Save();
}

// Starts a new run: stage and gold are set to their starting values and the slots are reset in
// place. TopStage, heroes and the other currencies are not reset here.
void PlayerData::Ascension() {
  Stage = ConstantData::LivePlayerStat().StartStage;
  Gold = ConstantData::GetAscensionGold();
  NewSlots();
  AscensionCount = AddCounter(AscensionCount, 1);
  // Follows the increment, so the reported number includes this ascension.
  Report("AscensionCount", AscensionCount);
  Save();
}

void PlayerData::IncAppCount() {
  PlayAppCount = AddCounter(PlayAppCount, 1);
  Save();
}

void PlayerData::RunFirstPlay() {
  IsFirstPlay = false;
  Save();
}

void PlayerData::CheckAllQuestComplete() {
  for (auto& q : Quests) q->CheckCompelete();
}

void PlayerData::SetBGM(bool on) {
  OnBGM = on;
  Save();
}

void PlayerData::SetSFX(bool on) {
  OnSFX = on;
  Save();
}

void PlayerData::SetDmgText(bool on) {
  OnDmgText = on;
  Save();
}

void PlayerData::SetOfflineTime() {
  OfflineStartTime = TimeManager::Now();
  Save();
}

void PlayerData::SetQuestResetTime() {
  QuestResetStartTime = TimeManager::Now();
  Save();
}

void PlayerData::IncTutorialStep() {
  TutorialStep = AddCounter(TutorialStep, 1);
  Save();
}

// Each call adds one and stamps the time. Going from 13 to 14 returns false; the 15th raises
// CheckLv, sets the count back to 0 and returns true.
bool PlayerData::IncCheckCount() {
  CheckCount = AddCounter(CheckCount, 1);
  CheckStartTime = TimeManager::Now();
  if (CheckCount < 15) {
    Save();
    return false;
  }
  CheckLv = AddCounter(CheckLv, 1);
  CheckCount = 0;
  Save();
  return true;
}

// Raises the level without waiting for 15 counts and leaves CheckStartTime alone. The change is
// not stored until a later Save.
void PlayerData::CheckLvUp() {
  CheckLv = AddCounter(CheckLv, 1);
  CheckCount = 0;
}

void PlayerData::SetAutoLvUp() {
  // Flips the setting instead of taking a value, so two calls restore the earlier state.
  AutoLvUp = !AutoLvUp;
  Save();
}
