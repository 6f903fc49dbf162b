/*
 * Guards the handling of JSON against deep nesting and turns values into short message text. One
 * check counts brackets in raw text before parsing, the other walks a parsed value with its own
 * stack, and Preview runs the latter before it serialises.
 */
#include "engine/core/JsonBounds.h"

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::json_bounds {

bool TextNestsDeeper(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so \" does not end the string.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return true;
    } else if (c == ']' || c == '}') {
      // Stray closers stop at zero; a negative depth would let later openings go uncounted.
      if (depth > 0) --depth;
    }
  }
  return false;
}

bool NestsDeeper(const nlohmann::json& value, int limit) {
  std::vector<std::pair<const nlohmann::json*, int>> pending{{&value, 0}};
  while (!pending.empty()) {
    // Copied out, because pop_back destroys the entry.
    const auto [v, depth] = pending.back();
    pending.pop_back();
    if (!v->is_structured()) continue;
    // With limit 1, [[1]] is refused: the inner array has depth 1, and 1 + 1 exceeds 1.
    if (depth + 1 > limit) return true;
    for (const auto& child : *v) pending.emplace_back(&child, depth + 1);
  }
  return false;
}

std::string Preview(const nlohmann::json& value, size_t maxChars) {
  if (NestsDeeper(value)) return std::string("(") + value.type_name() + " nested too deep to show)";
  // Non-ASCII characters are escaped, so the cut below cannot split a multi-byte character, and
  // invalid UTF-8 is replaced instead of throwing.
  std::string text = value.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
  if (text.size() > maxChars) text = text.substr(0, maxChars) + "...";
  return text;
}

}  // namespace engine::json_bounds
