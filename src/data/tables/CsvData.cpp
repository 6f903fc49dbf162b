/*
 * Fills the design tables from their CSV resources when the singleton is created. One parser
 * serves them all, and each call pairs a member with its resource path. Tables whose key may
 * repeat go through ParseDupeKeyToDict and gather their rows in a list per key; the others hold a
 * single row per key.
 */
#include "data/tables/CsvData.h"

#include "data/csv/CsvParser.h"

void CsvData::OnCreate() {
  SingletonObject<CsvData>::OnCreate();
  CsvParser* parser = CsvParser::Ins();
  // Without a parser the tables simply stay empty.
  if (!parser) return;
  parser->ParseToDict(StringChart, "DataTables/StringChart");
  parser->ParseDupeKeyToDict(HeroChart, "DataTables/HeroChart");
  parser->ParseToDict(FxChart, "DataTables/FxChart");
  parser->ParseDupeKeyToDict(ProjectileChart, "DataTables/ProjectileChart");
  parser->ParseDupeKeyToDict(SkillChart, "DataTables/SkillChart");
  parser->ParseDupeKeyToDict(ResultGroupChart, "DataTables/ResultGroupChart");
  parser->ParseDupeKeyToDict(HitresultChart, "DataTables/HitresultChart");
  parser->ParseToDict(StageChart, "DataTables/StageChart");
  parser->ParseToDict(EnemyChart, "DataTables/EnemyChart");
  // The resource name differs from the member name here, so neither can be derived from the other.
  parser->ParseToDict(SEChart, "DataTables/StatusEffectChart");
  parser->ParseToDict(RelicChart, "DataTables/RelicChart");
  parser->ParseToDict(QuestChart, "DataTables/QuestChart");
  parser->ParseToDict(EnemySkillChart, "DataTables/EnemySkillChart");
  parser->ParseToDict(MinionChart, "DataTables/MinionChart");
  parser->ParseToDict(SuppliesChart, "DataTables/SuppliesChart");
  parser->ParseDupeKeyToDict(SlotPowerUpChart, "DataTables/SlotPowerUpChart");
  parser->ParseToDict(AttendanceChart, "DataTables/AttendanceChart");
  parser->ParseToDict(EquipmentChart, "DataTables/EquipmentChart");
  parser->ParseToDict(EquipmentLvChart, "DataTables/EquipmentLvChart");
  parser->ParseToDict(DungeonChart, "DataTables/DungeonChart");
}
