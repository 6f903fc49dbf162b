#include "data/csv/CSVReader.h"

#include <regex>

#include "data/csv/CsvNumber.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"

namespace {
// Splits on every match, keeping empty pieces, the last one included.
std::vector<std::string> RegexSplit(const std::string& text, const std::regex& re) {
  std::vector<std::string> out;
  auto begin = text.cbegin();
  std::smatch m;
  while (std::regex_search(begin, text.cend(), m, re)) {
    out.emplace_back(begin, m[0].first);
    begin = m[0].second;
  }
  out.emplace_back(begin, text.cend());
  return out;
}

CSVReader::Value ReadValue(std::string value) {
  const size_t first = value.find_first_not_of(CSVReader::TRIM_CHARS);
  value = first == std::string::npos ? std::string() : value.substr(first);
  value.erase(value.find_last_not_of(CSVReader::TRIM_CHARS) + 1);
  std::erase(value, '\\');
  int32_t n = 0;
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
  static const std::regex split(SPLIT_RE.data(), SPLIT_RE.size());
  static const std::regex lineSplit(LINE_SPLIT_RE.data(), LINE_SPLIT_RE.size());
  const auto lines = RegexSplit(*text, lineSplit);
  if (lines.size() <= 1) return list;
  const auto header = RegexSplit(lines[0], split);
  for (size_t i = 1; i < lines.size(); ++i) {
    const auto values = RegexSplit(lines[i], split);
    if (values.empty() || values[0].empty()) continue;
    Row entry;
    for (size_t j = 0; j < header.size() && j < values.size(); ++j) entry.Set(header[j], ReadValue(values[j]));
    list.push_back(std::move(entry));
  }
  return list;
}
