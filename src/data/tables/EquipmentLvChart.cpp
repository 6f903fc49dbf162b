/*
 * Describes the columns of the equipment gacha levels; Lv is text, NeedCount a number and Probs a
 * list.
 */
#include "data/tables/EquipmentLvChart.h"

const CsvColumns<EquipmentLvChart>& EquipmentLvChart::Columns() {
  static const CsvColumns<EquipmentLvChart> columns{
      "EquipmentLvChart",
      {
          CSV_COLUMN(EquipmentLvChart, Lv),
          CSV_COLUMN(EquipmentLvChart, NeedCount),
          CSV_COLUMN(EquipmentLvChart, Probs),
      }};
  return columns;
}
