#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text steps of the table format: lines, header names and cells. Pure functions.
class CsvText {
 public:
  // CR LF and lone CR become LF, then the text is split on LF keeping empty pieces: a text that
  // ends with a line break has a last, empty line.
  static std::vector<std::string> PolishAndTrimText(std::string_view text);

  // "lv_up_inc_value" -> "LvUpIncValue"; parts of fewer than two characters are upper-cased
  // whole, longer parts only in their first character; empty parts add nothing.
  static std::string ConvertSnakeToPascal(std::string_view name);

  // The cells of a data line. Quotes only protect commas and are never part of a cell; an
  // empty line gives no cell list. With a separator other than '\0' the line is split on it.
  static std::optional<std::vector<std::string>> ConvertLineToColumns(std::string_view line, char separator = '\0');

  // Tables write a comma inside a text as a backtick (U+0060); this turns it back.
  static std::string ReplaceCommaReplacement(std::string_view text);

  // Splits on the character, keeping empty pieces ("" gives one empty piece).
  static std::vector<std::string> Split(std::string_view text, char separator);
};
