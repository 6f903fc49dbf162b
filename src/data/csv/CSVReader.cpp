/*
 * Loads a table's text, cuts it into lines and the lines into cells, and pairs each cell with the
 * header name in the same position. SplitCells leaves the quotes in place, since it needs them to
 * tell which commas separate; ReadValue strips them afterwards and picks the value's type. A
 * missing table gives a warning and no rows.
 */
#include "data/csv/CSVReader.h"

#include <algorithm>

#include "data/csv/CsvNumber.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"

namespace {
CSVReader::Value ReadValue(std::string value) {
  const size_t first = value.find_first_not_of(CSVReader::TRIM_CHARS);
  value = first == std::string::npos ? std::string() : value.substr(first);
  // For an empty value the search returns npos, and npos + 1 wraps to 0, so the erase does
  // nothing.
  value.erase(value.find_last_not_of(CSVReader::TRIM_CHARS) + 1);
  std::erase(value, '\\');
  int32_t n = 0;
  // The integer is tried first so that "3" is stored as int32_t; "3.5" fails here and becomes a
  // float.
  if (CsvNumber::ParseInt(value, n)) return n;
  float f = 0;
  if (CsvNumber::ParseFloat(value, f)) return f;
  return value;
}
}  // namespace

std::vector<CSVReader::Row> CSVReader::Read(const std::string& file) {
  std::vector<Row> list;
  const auto text = engine::Resources::LoadText("DataTables/" + file);
  if (!text) {
    engine::Debug::LogWarning("CSV 파싱 에러: " + file + " 테이블의 데이터가 존재하지 않음");
    return list;
  }
  const auto lines = SplitLines(*text);
  if (lines.size() <= 1) return list;
  const auto header = SplitCells(lines[0]);
  for (size_t i = 1; i < lines.size(); ++i) {
    const auto values = SplitCells(lines[i]);
    // Drops blank lines, such as the empty piece after a final line break, along with any row that
    // has no first cell.
    if (values.empty() || values[0].empty()) continue;
    Row entry;
    // Cells beyond the header are dropped, and a short row lacks its last columns, so a reader of
    // the row must expect missing keys.
    for (size_t j = 0; j < header.size() && j < values.size(); ++j) entry.Set(header[j], ReadValue(values[j]));
    list.push_back(std::move(entry));
  }
  return list;
}

std::vector<std::string> CSVReader::SplitLines(std::string_view text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    out.emplace_back(text.substr(start, i - start));
    // "\r\n" and "\n\r" are one break each; any other \r or \n is a break of its own.
    const bool pair = i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c;
    i += pair ? 2 : 1;
    start = i;
  }
  out.emplace_back(text.substr(start));
  return out;
}

std::vector<std::string> CSVReader::SplitCells(std::string_view line) {
  // A comma splits when an even number of double quotes follows it on the line: walk from the
  // end, keeping the parity of the quotes seen.
  std::vector<size_t> commas;
  bool even = true;
  // In a,"b,c",d the last comma has no quotes after it and splits, the middle one has one and does
  // not, and the first has two and splits.
  for (size_t i = line.size(); i-- > 0;) {
    if (line[i] == '"')
      even = !even;
    else if (line[i] == ',' && even)
      commas.push_back(i);
  }
  // The commas were collected from right to left, while the slices below need them in ascending
  // order.
  std::reverse(commas.begin(), commas.end());
  std::vector<std::string> out;
  out.reserve(commas.size() + 1);
  size_t start = 0;
  for (size_t comma : commas) {
    out.emplace_back(line.substr(start, comma - start));
    start = comma + 1;
  }
  out.emplace_back(line.substr(start));
  return out;
}
