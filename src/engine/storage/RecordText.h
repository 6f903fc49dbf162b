#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/storage/SaveStore.h"

// How stored values are written and read back as text, shared by every save store so that they
// all accept, refuse and repair exactly the same values.
namespace engine::record_text {

// Checks a value before it is stored: a non-empty key, an object nested at most
// json_bounds::kMaxJsonDepth levels deep, only finite numbers.
// False with the reason (naming the member path) otherwise.
bool CheckSavable(const std::string& key, const nlohmann::json& value, std::string& reason);

// Checks a preference before it is stored: a non-empty key and, for a float, a finite value.
// Otherwise the refusal is logged and the answer is false.
bool AcceptPreference(const std::string& key, const PreferenceValue& value);

// The stored text: compact UTF-8. Invalid UTF-8 in a string is replaced by U+FFFD, with a warning
// naming the key, rather than losing the whole save.
std::string Dump(const std::string& key, const nlohmann::json& value);

// Reads stored text back: nothing, with the reason, when it is not a JSON object or nests deeper
// than json_bounds::kMaxJsonDepth levels (refused before parsing).
std::optional<nlohmann::json> Parse(std::string_view text, std::string& reason);

}  // namespace engine::record_text
