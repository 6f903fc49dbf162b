#pragma once
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/time/DateTime.h"

// The dungeon's saved state under "DungeonData": entry tickets with their recharge clock and
// the chosen floor. Every operation stores the record before it returns.
class DungeonSaveData {
 public:
  static constexpr const char* kSaveKey = "DungeonData";

  int32_t TicketCount = 0;
  engine::DateTime TicketChargeStartTime;
  float TicketChargeLeftTime = 0;
  int32_t CurDungeonLv = 0;
  int32_t TopDungeonLv = 0;

  void Init();
  void Load();
  // Refused (logged) for a record that was never loaded.
  void Save();
  void UseTicket();
  // Credits the tickets recharged in `seconds` since TicketChargeStartTime.
  void CheckDungeonTicketAdd(double seconds);
  void SetCurDungeonLv(int32_t floor);
  void SetTopDungeonLv(int32_t floor);

  nlohmann::json ToJson() const;
  void ReadJson(const nlohmann::json& j);

 private:
  bool loaded_ = false;
};
