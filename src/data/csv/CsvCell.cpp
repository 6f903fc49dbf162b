/*
 * Converts table cells into typed properties, with one Assign overload per value type. Numbers
 * pass through AssignScalar or AssignNumbers with a CsvNumber parser, and lists are first cut up
 * by ArrayElements. A scalar number that cannot be parsed leaves its target as it was, while a
 * list is rebuilt to the number of elements found. InRange is a separate check for values already
 * parsed; it reports the failure and leaves keeping the default to its caller.
 */
#include "data/csv/CsvCell.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "data/csv/CsvNumber.h"
#include "engine/log/Debug.h"

namespace {
template <typename T, typename Parse>
void AssignScalar(T& target, std::string_view cell, const CsvCellContext& context, Parse parse,
                  std::string_view typeName) {
  // An empty cell is a valid way to write zero and overwrites the target without a warning, unlike
  // an unreadable one.
  if (cell.empty()) {
    target = T{};
    return;
  }
  // Parsing into a local keeps a failed parse from touching the target.
  T value{};
  if (parse(cell, value))
    target = value;
  else
    CsvCell::WarnUnparsable(context.table, context.key, context.property, typeName);
}

template <typename T, typename Parse>
void AssignNumbers(std::vector<T>& target, std::string_view cell, Parse parse) {
  const auto elements = CsvCell::ArrayElements(cell);
  // Old contents are discarded and each slot starts at zero, so "1,x,3" becomes 1, 0, 3. The bad
  // element keeps its place, and later ones do not shift to another index.
  target.assign(elements.size(), T{});
  for (size_t i = 0; i < elements.size(); ++i) parse(elements[i], target[i]);
}
}  // namespace

void CsvCell::WarnUnparsable(std::string_view table, std::string_view key, std::string_view what,
                             std::string_view typeName) {
  std::string msg;
  msg.append(table).append("테이블의 아이디:").append(key).append(" 에서 ").append(what);
  msg.append("를 ").append(typeName).append("타입으로 파싱할 수 없음");
  engine::Debug::LogWarning(msg);
}

namespace {
std::string Shortest(double v) {
  // The shortest form of a double takes at most 24 characters, so 32 are enough and the conversion
  // cannot run out of room.
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}
}  // namespace

bool CsvCell::InRange(double value, double lo, double hi, std::string_view cell, const CsvCellContext& context) {
  // Both bounds are inclusive. NaN fails both comparisons and is therefore reported as outside.
  if (value >= lo && value <= hi) return true;
  std::string msg;
  msg.append(context.table).append(" id ").append(context.keyText).append(": ").append(context.property);
  msg.append(" '").append(cell).append("' is outside ").append(Shortest(lo)).append(" to ");
  msg.append(Shortest(hi)).append("; the default is kept");
  engine::Debug::LogWarning(msg);
  return false;
}

bool CsvCell::InRange(const std::vector<float>& values, double lo, double hi, std::string_view cell,
                      const CsvCellContext& context) {
  // Stops at the first element outside the range, so a list cell causes at most one warning.
  for (float v : values)
    if (!InRange(v, lo, hi, cell, context)) return false;
  return true;
}

std::vector<std::string> CsvCell::ArrayElements(std::string_view cell) {
  // One comma anywhere decides for the whole cell: "1|2,3" splits into "1|2" and "3".
  const char separator = cell.find(',') != std::string_view::npos ? ',' : '|';
  auto elements = CsvText::Split(cell, separator);
  // Removes the sign at any position, not just at the ends: "#a#b" becomes "ab".
  for (auto& e : elements) e.erase(std::remove(e.begin(), e.end(), '#'), e.end());
  return elements;
}

void CsvCell::Assign(std::string& target, std::string_view cell, const CsvCellContext&) {
  target = CsvText::ReplaceCommaReplacement(cell);
}

void CsvCell::Assign(bool& target, std::string_view cell, const CsvCellContext&) {
  // Lowercasing covers ASCII letters, so "TRUE" and "True" count as true. Any other text,
  // including "1", " true" and an empty cell, sets false without a warning.
  std::string lower(cell);
  for (auto& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  target = lower == "true";
}

void CsvCell::Assign(int32_t& target, std::string_view cell, const CsvCellContext& context) {
  AssignScalar(target, cell, context, CsvNumber::ParseInt, "int");
}

void CsvCell::Assign(float& target, std::string_view cell, const CsvCellContext& context) {
  AssignScalar(target, cell, context, CsvNumber::ParseFloat, "float");
}

void CsvCell::Assign(double& target, std::string_view cell, const CsvCellContext& context) {
  AssignScalar(target, cell, context, CsvNumber::ParseDouble, "double");
}

void CsvCell::Assign(std::vector<std::string>& target, std::string_view cell, const CsvCellContext&) {
  target = ArrayElements(cell);
  // The replacement must follow the split; done earlier, a comma it puts in would be taken for a
  // separator.
  for (auto& e : target) e = CsvText::ReplaceCommaReplacement(e);
}

// An element that does not parse is 0, without a warning.
void CsvCell::Assign(std::vector<int32_t>& target, std::string_view cell, const CsvCellContext&) {
  AssignNumbers(target, cell, CsvNumber::ParseAnyInt);
}

void CsvCell::Assign(std::vector<float>& target, std::string_view cell, const CsvCellContext&) {
  AssignNumbers(target, cell, CsvNumber::ParseAnyFloat);
}

void CsvCell::Assign(std::vector<double>& target, std::string_view cell, const CsvCellContext&) {
  AssignNumbers(target, cell, CsvNumber::ParseAnyDouble);
}
