/*
 * Breaks table text into lines and cells and converts header names, with Split as the step shared
 * by all but the backtick replacement. PolishAndTrimText comes first for a whole table, and
 * ConvertLineToColumns then cuts a single line. The results are owned strings, so the source text
 * need not outlive them.
 */
#include "data/csv/CsvText.h"

namespace {
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Bytes that start a UTF-8 character; a part's length is counted in characters.
size_t CharCount(std::string_view s) {
  // UTF-8 continuation bytes have the form 10xxxxxx, so a three-byte Korean syllable counts as one
  // character.
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

void AddSplit(std::vector<std::string>& cells, std::string_view text) {
  for (auto& c : CsvText::Split(text, ',')) cells.push_back(std::move(c));
}
}  // namespace

std::vector<std::string> CsvText::Split(std::string_view text, char separator) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      out.emplace_back(text.substr(start));
      return out;
    }
    out.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::vector<std::string> CsvText::PolishAndTrimText(std::string_view text) {
  std::string unified;
  unified.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      unified += '\n';
      // Skips the LF of a pair, which would otherwise add an empty line and shift the line numbers
      // in warnings.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      unified += text[i];
    }
  }
  return Split(unified, '\n');
}

std::string CsvText::ConvertSnakeToPascal(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (const auto& part : Split(name, '_')) {
    if (CharCount(part) < 2) {
      for (char c : part) out += Upper(c);
    } else {
      out += Upper(part[0]);
      out.append(part, 1, std::string::npos);
    }
  }
  return out;
}

std::optional<std::vector<std::string>> CsvText::ConvertLineToColumns(std::string_view line, char separator) {
  if (line.empty()) return std::nullopt;
  if (separator != '\0') return Split(line, separator);
  const auto pieces = Split(line, '"');
  if (pieces.size() == 1) return Split(line, ',');

  std::vector<std::string> cells;
  // Commas at a piece's ends tell separators from text: 1,"a,b",2 splits at the quotes into [1,]
  // [a,b] [,2] and gives the cells 1 / a,b / 2.
  for (size_t i = 0; i < pieces.size(); ++i) {
    std::string_view p = pieces[i];
    const bool edge = i == 0 || i + 1 == pieces.size();
    if (p.empty()) continue;
    // Between two quoted cells a lone comma only separates them. At the start or end of the line
    // it also stands for an empty cell there.
    if (p == ",") {
      if (edge) cells.emplace_back();
    } else if (p == ",,") {
      cells.emplace_back();
    } else if (p.back() == ',') {
      // The outer commas belong to the quoted neighbours, so [,1,2,] between two quoted cells adds
      // just 1 and 2.
      p.remove_suffix(1);
      if (p.front() == ',') p.remove_prefix(1);
      AddSplit(cells, p);
    } else if (p.front() == ',') {
      AddSplit(cells, p.substr(1));
    } else {
      cells.emplace_back(p);
    }
  }
  return cells;
}

std::string CsvText::ReplaceCommaReplacement(std::string_view text) {
  std::string out(text);
  for (auto& c : out)
    if (c == '`') c = ',';
  return out;
}
