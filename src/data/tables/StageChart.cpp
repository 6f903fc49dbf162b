/*
 * Describes the columns of a stage row. Count, Enemies and Probs are separate lists whose lengths
 * are not compared here.
 */
#include "data/tables/StageChart.h"

const CsvColumns<StageChart>& StageChart::Columns() {
  static const CsvColumns<StageChart> columns{
      "StageChart",
      {
          CSV_COLUMN(StageChart, No),
          CSV_COLUMN(StageChart, Bg),
          CSV_COLUMN(StageChart, Bgm),
          CSV_COLUMN(StageChart, Count),
          CSV_COLUMN(StageChart, Enemies),
          CSV_COLUMN(StageChart, Probs),
          CSV_COLUMN(StageChart, Boss),
      }};
  return columns;
}
