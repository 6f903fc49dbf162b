#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// Limits on walking JSON that came from outside (saves, settings): a value nested deeper than
// kMaxJsonDepth is refused before anything recurses into it, so no stored value can exhaust the
// stack.
namespace engine::json_bounds {

inline constexpr int kMaxJsonDepth = 256;

// True when the text opens more than limit arrays or objects inside each other. Scans the text
// once without recursion; brackets inside strings do not count.
bool TextNestsDeeper(std::string_view text, int limit = kMaxJsonDepth);
// The same for a parsed value, walked without recursion.
bool NestsDeeper(const nlohmann::json& value, int limit = kMaxJsonDepth);

// A short one-line form of a value for messages: at most maxChars characters of its JSON text,
// with "..." when cut; a value nested too deep is named by its type only.
std::string Preview(const nlohmann::json& value, size_t maxChars = 120);

}  // namespace engine::json_bounds
