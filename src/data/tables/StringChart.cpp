/*
 * Describes the columns of the text table, one for the key and one for each language.
 */
#include "data/tables/StringChart.h"

const CsvColumns<StringChart>& StringChart::Columns() {
  static const CsvColumns<StringChart> columns{
      "StringChart",
      {
          CSV_COLUMN(StringChart, Id),
          CSV_COLUMN(StringChart, Korean),
          CSV_COLUMN(StringChart, English),
          CSV_COLUMN(StringChart, Japanese),
      }};
  return columns;
}
