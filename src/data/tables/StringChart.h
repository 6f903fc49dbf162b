#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/csv/CsvColumn.h"

// One row of the string table: a string key with its Korean, English and Japanese texts.
class StringChart {
 public:
  std::string Id;
  std::string Korean;
  std::string English;
  std::string Japanese;

  static const CsvColumns<StringChart>& Columns();
};
