/*
 * Turns an enum cell's text into an integer, from one number or from comma-separated parts OR'ed
 * together. Name matching is left to the caller's lookup, so this code needs no knowledge of the
 * enum type.
 */
#include "data/csv/EnumName.h"

#include <limits>

#include "data/csv/CsvNumber.h"

namespace enum_parse {
namespace {
bool StartsAsNumber(std::string_view s) {
  return !s.empty() && ((s[0] >= '0' && s[0] <= '9') || s[0] == '-' || s[0] == '+');
}

bool ParseNumber(std::string_view s, int64_t& out) {
  int32_t v = 0;
  if (!CsvNumber::ParseInt(s, v)) return false;
  out = v;
  return true;
}
}  // namespace

bool ParseMembers(std::string_view text, bool (*lookup)(std::string_view, int64_t&), int64_t& out) {
  const std::string_view whole = CsvNumber::TrimBlanks(text);
  if (whole.empty()) return false;
  // The first character decides for the whole text: "1, 2" fails here as a number, while "Red, 2"
  // is combined part by part.
  if (StartsAsNumber(whole)) return ParseNumber(whole, out);
  int64_t result = 0;
  size_t start = 0;
  // Including the end position gives "Red," an empty last part, which is refused.
  while (start <= whole.size()) {
    size_t comma = whole.find(',', start);
    if (comma == std::string_view::npos) comma = whole.size();
    const std::string_view part = CsvNumber::TrimBlanks(whole.substr(start, comma - start));
    int64_t v = 0;
    if (part.empty()) return false;
    if (StartsAsNumber(part) ? !ParseNumber(part, v) : !lookup(part, v)) return false;
    result |= v;
    start = comma + 1;
  }
  out = result;
  return true;
}
}  // namespace enum_parse
