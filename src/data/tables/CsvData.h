#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/csv/TableMap.h"
#include "data/tables/AttendanceChart.h"
#include "data/tables/DungeonChart.h"
#include "data/tables/EnemyChart.h"
#include "data/tables/EnemySkillChart.h"
#include "data/tables/EquipmentChart.h"
#include "data/tables/EquipmentLvChart.h"
#include "data/tables/FxChart.h"
#include "data/tables/HeroChart.h"
#include "data/tables/HitresultChart.h"
#include "data/tables/MinionChart.h"
#include "data/tables/ProjectileChart.h"
#include "data/tables/QuestChart.h"
#include "data/tables/RelicChart.h"
#include "data/tables/ResultGroupChart.h"
#include "data/tables/SEChart.h"
#include "data/tables/SkillChart.h"
#include "data/tables/SlotPowerUpChart.h"
#include "data/tables/StageChart.h"
#include "data/tables/StringChart.h"
#include "data/tables/SuppliesChart.h"
#include "foundation/singleton/SingletonObject.h"

// The twenty design tables, loaded once on first use and kept for the rest of the run. Keys are
// the exact text of a row's first cell (the slot power-up table's key is its integer level);
// every table walks its rows in file order. Read through Get (logs a missing key) or Find.
class CsvData : public SingletonObject<CsvData> {
 public:
  template <typename T>
  using Table = TableMap<std::string, T>;
  template <typename T>
  using ListTable = TableMap<std::string, std::vector<T>>;

  Table<::StringChart> StringChart;
  ListTable<::HeroChart> HeroChart;
  Table<::FxChart> FxChart;
  ListTable<::ProjectileChart> ProjectileChart;
  ListTable<::SkillChart> SkillChart;
  ListTable<::ResultGroupChart> ResultGroupChart;
  ListTable<::HitresultChart> HitresultChart;
  Table<::StageChart> StageChart;
  Table<::EnemyChart> EnemyChart;
  Table<::SEChart> SEChart;
  Table<::RelicChart> RelicChart;
  Table<::QuestChart> QuestChart;
  Table<::EnemySkillChart> EnemySkillChart;
  Table<::MinionChart> MinionChart;
  Table<::SuppliesChart> SuppliesChart;
  TableMap<int32_t, std::vector<::SlotPowerUpChart>> SlotPowerUpChart;
  Table<::AttendanceChart> AttendanceChart;
  Table<::EquipmentChart> EquipmentChart;
  Table<::EquipmentLvChart> EquipmentLvChart;
  Table<::DungeonChart> DungeonChart;

 protected:
  // Loads every table in declaration order; a table that fails leaves the others loading.
  void OnCreate() override;
};
