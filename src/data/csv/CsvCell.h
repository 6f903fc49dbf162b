#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/csv/CsvText.h"
#include "data/csv/EnumName.h"

// Where a cell stands, for the warnings.
struct CsvCellContext {
  std::string_view table;     // the record class's name
  std::string_view key;       // the row's key as the reader read it
  std::string_view keyText;   // the row's first cell as written
  std::string_view property;  // the property the cell is converted for
};

// Conversion of one cell into a property by the property's value type. Problems are logged
// as warnings and the property keeps its value; nothing throws.
class CsvCell {
 public:
  static void Assign(std::string& target, std::string_view cell, const CsvCellContext& context);
  static void Assign(int32_t& target, std::string_view cell, const CsvCellContext& context);
  static void Assign(float& target, std::string_view cell, const CsvCellContext& context);
  static void Assign(double& target, std::string_view cell, const CsvCellContext& context);
  static void Assign(bool& target, std::string_view cell, const CsvCellContext& context);
  static void Assign(std::vector<std::string>& target, std::string_view cell, const CsvCellContext& context);
  static void Assign(std::vector<int32_t>& target, std::string_view cell, const CsvCellContext& context);
  static void Assign(std::vector<float>& target, std::string_view cell, const CsvCellContext& context);
  static void Assign(std::vector<double>& target, std::string_view cell, const CsvCellContext& context);

  template <TableEnum E>
  static void Assign(E& target, std::string_view cell, const CsvCellContext& context) {
    if (cell.empty()) {
      target = E{};
      return;
    }
    E value{};
    if (TryParseEnum(value, cell, context.keyText, context.table)) target = value;
  }

  template <TableEnum E>
  static void Assign(std::vector<E>& target, std::string_view cell, const CsvCellContext& context) {
    const auto elements = ArrayElements(cell);
    target.assign(elements.size(), E{});
    for (size_t i = 0; i < elements.size(); ++i) TryParseEnum(target[i], elements[i], context.keyText, context.table);
  }

  // An enum text: snake_case converted to PascalCase, "|" combining members, empty meaning
  // "None". On failure a warning naming the text as written; `out` is left alone.
  template <TableEnum E>
  static bool TryParseEnum(E& out, std::string_view text, std::string_view keyText, std::string_view table) {
    std::string pascal;
    for (char c : CsvText::ConvertSnakeToPascal(text)) {
      if (c == '|')
        pascal += ", ";
      else
        pascal += c;
    }
    if (pascal.empty()) pascal = "None";
    if (TryParseEnumText<E>(pascal, out)) return true;
    WarnUnparsable(table, keyText, text, EnumInfo<E>::Name);
    return false;
  }

  // The elements of an array cell: split on "," when the cell holds one, else on "|", keeping
  // empty elements, with every "#" removed.
  static std::vector<std::string> ArrayElements(std::string_view cell);

  // True when the value (every element of a list) lies in [lo, hi]; otherwise a warning naming
  // the cell as written.
  static bool InRange(double value, double lo, double hi, std::string_view cell, const CsvCellContext& context);
  static bool InRange(const std::vector<float>& values, double lo, double hi, std::string_view cell,
                      const CsvCellContext& context);

  // "{0}테이블의 아이디:{1} 에서 {2}를 {3}타입으로 파싱할 수 없음"
  static void WarnUnparsable(std::string_view table, std::string_view key, std::string_view what,
                             std::string_view typeName);
};
