#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/records/Counter.h"
#include "engine/time/DateTime.h"

class HeroChart;
class QuestChart;

// One hero of the hero table: grade, enchant level, owned, deployed slot.
class HeroData {
 public:
  std::string Id;
  int32_t Grade = 0;
  int32_t EnchantLv = 0;
  bool IsOwn = false;
  int32_t SlotNo = -1;
  float CurCT = 0;  // remaining skill cool time, seconds

  // From the hero table's rows of one id (non-empty): id and grade of the first row.
  void Init(const std::vector<HeroChart>& rows);
  void Upgrade() { Grade = AddCounter(Grade, 1); }
  void EnchantLvUp() { EnchantLv = AddCounter(EnchantLv, 1); }
  void DeployHero(int32_t slotNo) { SlotNo = slotNo; }
  void ReleaseHero() { SlotNo = -1; }
  void SaveCurCoolTime(float ct) { CurCT = ct; }

  nlohmann::json ToJson() const;
  void ReadJson(const nlohmann::json& j);
};

// One relic or castle: bought and levelled against the live player record's currencies.
class RelicData {
 public:
  std::string Id;
  int32_t Lv = 0;
  bool isOwn = false;
  bool isMax = false;

  void Init(const std::string& id);
  bool Puechase();
  bool LevelUp();

  nlohmann::json ToJson() const;
  void ReadJson(const nlohmann::json& j);
};

// One quest on the board, and its dispatch.
class QuestData {
 public:
  std::string Id;
  engine::DateTime StartTime;
  std::vector<std::string> DispatchHeroes;
  bool IsDiapatch = false;
  bool IsComplete = false;

  void Init(const QuestChart& row);
  void ChangeQuest(const QuestChart& row);
  void Dispatch(engine::DateTime start, const std::vector<class HeroData*>& heroes);
  // Sets IsComplete once the dispatch time (with the stat sheet's quest-time change) has passed
  // on the game clock.
  void CheckCompelete();

  nlohmann::json ToJson() const;
  void ReadJson(const nlohmann::json& j);
};

enum class PlayerBuffType : int32_t { None = 0, GameSpeed = 1, UseAutoSkill = 2, GainGold = 3 };

// One running timed player buff.
class PlayerBuffData {
 public:
  PlayerBuffType Type = PlayerBuffType::None;
  engine::DateTime StartTime;
  double DurationTime = 0;  // minutes

  void Init(PlayerBuffType type, engine::DateTime start, double duration);
  void AddDurationTime(double minutes) { DurationTime += minutes; }

  nlohmann::json ToJson() const;
  void ReadJson(const nlohmann::json& j);
};

// A hero's dungeon copy; kept for the saved shape, used by nothing.
class DungeonHeroData {
 public:
  std::string Id;
  int32_t Grade = 0;
  int32_t EnchantLv = 0;
  void SetData(const HeroData& hero) {
    Id = hero.Id;
    Grade = hero.Grade;
    EnchantLv = hero.EnchantLv;
  }
};
