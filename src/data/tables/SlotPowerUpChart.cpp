/*
 * Describes the columns of the slot upgrade candidates. Type starts as Front in a fresh record,
 * since AtkUpgradeType has no None.
 */
#include "data/tables/SlotPowerUpChart.h"

const CsvColumns<SlotPowerUpChart>& SlotPowerUpChart::Columns() {
  static const CsvColumns<SlotPowerUpChart> columns{
      "SlotPowerUpChart",
      {
          CSV_COLUMN(SlotPowerUpChart, Lv),
          CSV_COLUMN(SlotPowerUpChart, Type),
          CSV_COLUMN(SlotPowerUpChart, Prob),
          CSV_COLUMN(SlotPowerUpChart, CostType),
          CSV_COLUMN(SlotPowerUpChart, Cost),
      }};
  return columns;
}
