#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/csv/CsvColumn.h"
#include "data/csv/CsvNumber.h"
#include "data/csv/CsvText.h"
#include "data/csv/TableMap.h"
#include "foundation/singleton/SingletonObject.h"

// Reads the design tables: a text resource whose first line names the columns in snake_case
// and whose later lines are records. Each cell is bound to the record property of the same
// (PascalCase) name through the record's descriptor table (R::Columns()). Every problem is a
// warning in the debug log and loading goes on with defaults. Holds no state between calls.
class CsvParser : public SingletonObject<CsvParser> {
 public:
  static constexpr int _nameRowIndex = 0;   // the header is the first line
  static constexpr int _idColumnIndex = 0;  // the key is the first cell of a row

  // Single-row reader: a repeated key is reported with its line and the later row replaces the
  // earlier one in place. Fills the given dictionary and returns it.
  template <typename TValue>
  TableMap<std::string, TValue>& ParseToDict(TableMap<std::string, TValue>& dict, const std::string& path) {
    return ParseToDictInternal<std::string, TValue>(dict, path);
  }
  template <typename TValue>
  TableMap<std::string, TValue> ParseToDict(const std::string& path) {
    TableMap<std::string, TValue> dict;
    ParseToDict(dict, path);
    return dict;
  }

  // Multi-row reader: each key holds the list of its rows in file order. TKey is text or int.
  template <typename TKey, typename TValue>
  TableMap<TKey, std::vector<TValue>>& ParseDupeKeyToDict(TableMap<TKey, std::vector<TValue>>& dict,
                                                          const std::string& path);
  template <typename TKey, typename TValue>
  TableMap<TKey, std::vector<TValue>> ParseDupeKeyToDict(const std::string& path) {
    TableMap<TKey, std::vector<TValue>> dict;
    ParseDupeKeyToDict(dict, path);
    return dict;
  }

  // List reader: plain comma split, no key, rows with an empty first cell kept.
  template <typename TV>
  std::vector<TV> ParseToList(const std::string& path);

  template <typename TK, typename TV>
  TableMap<TK, TV>& ParseToDictInternal(TableMap<TK, TV>& dict, const std::string& path);

  // The resource's whole text, or nothing when it is missing.
  static std::optional<std::string> GetCsvData(const std::string& path);

  // The resource's lines; a missing or empty resource is reported and gives nothing.
  template <typename TValue>
  static std::optional<std::vector<std::string>> ExtractLines(const std::string& path) {
    const auto text = GetCsvData(path);
    if (!text || text->empty()) {
      WarnNoData(TableName<TValue>());
      return std::nullopt;
    }
    return CsvText::PolishAndTrimText(*text);
  }

  // The property names of the header's columns; an empty header is reported and kept.
  template <typename TValue>
  static std::vector<std::string> ExtractNames(const std::string& headerLine) {
    if (headerLine.empty()) WarnEmptyHeader(TableName<TValue>());
    std::vector<std::string> names;
    for (const auto& n : CsvText::Split(headerLine, ',')) names.push_back(CsvText::ConvertSnakeToPascal(n));
    return names;
  }

  // A new record with the cells assigned, column by column up to the shorter of the two lists.
  template <typename TK, typename TV>
  static TV SetValues(const std::vector<std::string>& names, const std::vector<std::string>& cells,
                      std::string_view tableName = {}, const TK& key = TK{});

  // The record class's name, the table name of the warnings.
  template <typename TValue>
  static std::string_view TableName() {
    return TValue::Columns().recordName;
  }

 private:
  static void WarnNoData(std::string_view table);
  static void WarnEmptyHeader(std::string_view table);
  static void WarnDuplicateKey(std::string_view table, int lineNo);

  static std::string KeyText(const std::string& key) { return key; }
  static std::string KeyText(int32_t key) { return std::to_string(key); }

  // Reads the row key from the first cell; an integer key that does not parse skips the row.
  template <typename TK, typename TV>
  static bool ReadKey(const std::string& cell, const std::vector<std::string>& names, TK& key);

  // Calls onRow(key, lineNo, record) for each data row that has a key.
  template <typename TK, typename TV, typename OnRow>
  static void ForEachRow(const std::vector<std::string>& lines, OnRow onRow);
};

template <typename TK, typename TV>
TV CsvParser::SetValues(const std::vector<std::string>& names, const std::vector<std::string>& cells,
                        std::string_view tableName, const TK& key) {
  const auto& columns = TV::Columns();
  const std::string keyText = KeyText(key);
  CsvCellContext context{columns.recordName, keyText, cells.empty() ? std::string_view{} : cells[0], {}};
  TV record{};
  const size_t count = std::min(names.size(), cells.size());
  for (size_t i = 0; i < count; ++i) {
    if (names[i].empty()) continue;
    const auto* column = columns.Find(names[i]);
    if (!column) {
      CsvCell::WarnUnparsable(tableName, keyText, names[i], columns.recordName);
      continue;
    }
    context.property = column->name;
    column->assign(record, cells[i], context);
  }
  return record;
}

template <typename TK, typename TV>
bool CsvParser::ReadKey(const std::string& cell, const std::vector<std::string>& names, TK& key) {
  if constexpr (std::is_same_v<TK, std::string>) {
    key = cell;
    return true;
  } else {
    static_assert(std::is_same_v<TK, int32_t>, "table keys are text or 32-bit integers");
    if (CsvNumber::ParseInt(cell, key)) return true;
    CsvCell::WarnUnparsable(TableName<TV>(), cell, names.empty() ? std::string() : names[0], "int");
    return false;
  }
}

template <typename TK, typename TV, typename OnRow>
void CsvParser::ForEachRow(const std::vector<std::string>& lines, OnRow onRow) {
  const auto names = ExtractNames<TV>(lines[_nameRowIndex]);
  for (size_t i = _nameRowIndex + 1; i < lines.size(); ++i) {
    const auto cells = CsvText::ConvertLineToColumns(lines[i]);
    if (!cells || cells->empty() || (*cells)[_idColumnIndex].empty()) continue;
    TK key{};
    if (!ReadKey<TK, TV>((*cells)[_idColumnIndex], names, key)) continue;
    onRow(key, static_cast<int>(i) + 1, SetValues<TK, TV>(names, *cells, TableName<TV>(), key));
  }
}

template <typename TK, typename TV>
TableMap<TK, TV>& CsvParser::ParseToDictInternal(TableMap<TK, TV>& dict, const std::string& path) {
  if (dict.name().empty()) dict.set_name(std::string(TableName<TV>()));
  const auto lines = ExtractLines<TV>(path);
  if (!lines) return dict;
  ForEachRow<TK, TV>(*lines, [&](const TK& key, int lineNo, TV record) {
    if (dict.Contains(key)) WarnDuplicateKey(TableName<TV>(), lineNo);
    dict.Set(key, std::move(record));
  });
  return dict;
}

template <typename TKey, typename TValue>
TableMap<TKey, std::vector<TValue>>& CsvParser::ParseDupeKeyToDict(TableMap<TKey, std::vector<TValue>>& dict,
                                                                   const std::string& path) {
  if (dict.name().empty()) dict.set_name(std::string(TableName<TValue>()));
  const auto lines = ExtractLines<TValue>(path);
  if (!lines) return dict;
  ForEachRow<TKey, TValue>(
      *lines, [&](const TKey& key, int, TValue record) { dict.GetOrAdd(key).push_back(std::move(record)); });
  return dict;
}

template <typename TV>
std::vector<TV> CsvParser::ParseToList(const std::string& path) {
  std::vector<TV> list;
  const auto lines = ExtractLines<TV>(path);
  if (!lines) return list;
  std::vector<std::string> names;
  for (const auto& n : CsvText::Split((*lines)[_nameRowIndex], ',')) names.push_back(CsvText::ConvertSnakeToPascal(n));
  for (size_t i = _nameRowIndex + 1; i < lines->size(); ++i) {
    if ((*lines)[i].empty()) continue;
    list.push_back(SetValues<std::string, TV>(names, CsvText::Split((*lines)[i], ','), path));
  }
  return list;
}
