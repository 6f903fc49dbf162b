#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/records/PlayerRecords.h"
#include "data/records/SlotData.h"
#include "engine/time/DateTime.h"

class HeroChart;

// The player's saved progress, stored whole under "PlayerData". Every operation stores the
// record before it returns except ChangeGold, CheckAllQuestComplete, CheckLvUp, the Resister*
// registrations and the failing branches of UpgradeHero and EnchantHero. Records held by
// identity (slots, heroes, relics, quests, buffs) are kept by pointer, so they never move.
class PlayerData {
 public:
  static constexpr const char* kSaveKey = "PlayerData";

  bool IsFirstPlay = false;
  int32_t PlayAppCount = 0;
  double Gold = 0;
  double Magicite = 0;
  double SoulStone = 0;
  int32_t Stage = 0;
  int32_t TopStage = 0;
  int32_t AscensionCount = 0;
  int32_t TouchAttackLv = 0;
  std::vector<std::unique_ptr<SlotData>> Slots;
  std::vector<std::unique_ptr<HeroData>> Heroes;
  std::vector<std::unique_ptr<RelicData>> Relics;
  std::vector<std::unique_ptr<RelicData>> Castles;
  std::vector<std::unique_ptr<QuestData>> Quests;
  std::vector<std::unique_ptr<PlayerBuffData>> PlayerBuffs;
  int32_t QuestLv = 0;
  int32_t ClearQuestCount = 0;
  int32_t TotalClearQuestCount = 0;
  bool OnBGM = false;
  bool OnSFX = false;
  bool OnDmgText = false;
  engine::DateTime OfflineStartTime;
  int32_t TutorialStep = 0;
  engine::DateTime QuestResetStartTime;
  int32_t CheckLv = 1;
  int32_t CheckCount = 0;
  engine::DateTime CheckStartTime;
  bool AutoLvUp = false;

  void Init();
  void Load();
  // Refused (logged) for a record that was never loaded: it must not overwrite stored progress.
  void Save();
  bool IsLoaded() const { return loaded_; }

  void ResisterHeroes();
  void ResisterRelics();
  void ResisterCastle();
  void ResisterQuests();
  void AddHero(const std::string& id);
  void AddBuff(PlayerBuffType type, double durationMin, engine::DateTime start);
  void RemoveBuff(const PlayerBuffData* buff);
  bool SummonHero(HeroData* hero, const HeroChart& row);
  bool UpgradeHero(HeroData* hero);
  bool EnchantHero(HeroData* hero);
  // Currency changes refuse non-finite amounts (logged), so nothing unreadable is ever stored.
  void ChangeGold(double amount);
  void ChangeSoulStone(double amount);
  void ChangeMagicite(double amount);
  void ChangeStage(int32_t count);
  void ClearQuest(int32_t level);
  void QuestLvUp();
  void Ascension();
  void IncAppCount();
  void RunFirstPlay();
  void CheckAllQuestComplete();
  void SetBGM(bool on);
  void SetSFX(bool on);
  void SetDmgText(bool on);
  void SetOfflineTime();
  void SetQuestResetTime();
  void IncTutorialStep();
  bool IncCheckCount();
  void CheckLvUp();
  void SetAutoLvUp();

  HeroData* FindHero(const std::string& id) const;

  nlohmann::json ToJson() const;
  // Reads the stored members into this record; throws RecordReadError on a wrong shape.
  void ReadJson(const nlohmann::json& j);

 private:
  void NewSlots();
  void RepairAfterLoad();
  bool loaded_ = false;
};
