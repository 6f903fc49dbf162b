#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/csv/TableMap.h"

// A second, simpler table reader: each row becomes a dictionary from the column name as written
// to an integer, a float or the text. Commas inside double quotes do not split.
class CSVReader {
 public:
  using Value = std::variant<int32_t, float, std::string>;
  using Row = TableMap<std::string, Value>;

  // A comma followed by an even number of double quotes up to the end of the line.
  static constexpr std::string_view SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
  static constexpr std::string_view LINE_SPLIT_RE = R"(\r\n|\n\r|\n|\r)";
  static constexpr char TRIM_CHARS = '"';

  // Reads "DataTables/" + file; no rows when the text has fewer than two lines.
  static std::vector<Row> Read(const std::string& file);

  // The splits the two patterns above describe, done in one pass each without a regex engine
  // (whose matching recurses once per character and overflows the stack on a long line).
  // Every piece is kept, empty ones and the last one included.
  static std::vector<std::string> SplitLines(std::string_view text);
  static std::vector<std::string> SplitCells(std::string_view line);
};
