/*
 * Describes the columns of the equipment table, none of which carries a numeric range. The
 * description is built once and shared.
 */
#include "data/tables/EquipmentChart.h"

const CsvColumns<EquipmentChart>& EquipmentChart::Columns() {
  // A function-local static is built on the first call, so it does not depend on the
  // initialisation order of other source files.
  static const CsvColumns<EquipmentChart> columns{
      "EquipmentChart",
      {
          CSV_COLUMN(EquipmentChart, Id),
          CSV_COLUMN(EquipmentChart, Name),
          CSV_COLUMN(EquipmentChart, Type),
          CSV_COLUMN(EquipmentChart, Icon),
          CSV_COLUMN(EquipmentChart, Grade),
          CSV_COLUMN(EquipmentChart, Level),
          CSV_COLUMN(EquipmentChart, EquipEffect),
          CSV_COLUMN(EquipmentChart, EquipEffectDesc),
          CSV_COLUMN(EquipmentChart, CollectionEffect),
          CSV_COLUMN(EquipmentChart, CollectionEffectDesc),
          CSV_COLUMN(EquipmentChart, EnchantCost),
          CSV_COLUMN(EquipmentChart, CostIncRate),
      }};
  return columns;
}
