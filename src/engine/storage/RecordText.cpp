#include "engine/storage/RecordText.h"

#include <cmath>

#include "engine/log/Debug.h"

namespace engine::record_text {
namespace {

// The path of the first non-finite number below value, or nothing.
std::optional<std::string> FindNonFinite(const nlohmann::json& value, const std::string& path) {
  if (value.is_number_float()) {
    if (!std::isfinite(value.get<double>())) return path.empty() ? std::string("(the value)") : path;
    return std::nullopt;
  }
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it)
      if (auto p = FindNonFinite(it.value(), path.empty() ? it.key() : path + "." + it.key())) return p;
  } else if (value.is_array()) {
    for (size_t i = 0; i < value.size(); ++i)
      if (auto p = FindNonFinite(value[i], path + "[" + std::to_string(i) + "]")) return p;
  }
  return std::nullopt;
}

}  // namespace

bool CheckSavable(const std::string& key, const nlohmann::json& value, std::string& reason) {
  if (key.empty()) {
    reason = "the key is empty";
    return false;
  }
  if (!value.is_object()) {
    reason = std::string("the value is a ") + value.type_name() + ", not an object";
    return false;
  }
  if (auto path = FindNonFinite(value, "")) {
    reason = "member " + *path + " is not a finite number";
    return false;
  }
  return true;
}

std::string Dump(const std::string& key, const nlohmann::json& value) {
  try {
    return value.dump();
  } catch (const nlohmann::json::type_error& e) {
    Debug::LogWarning("Save store: '" + key + "' holds text that is not UTF-8; the bad bytes are saved as U+FFFD (" +
                      e.what() + ")");
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
}

std::optional<nlohmann::json> Parse(std::string_view text, std::string& reason) {
  nlohmann::json value;
  try {
    value = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    reason = e.what();
    return std::nullopt;
  }
  if (!value.is_object()) {
    reason = std::string("the stored value is a ") + value.type_name() + ", not an object";
    return std::nullopt;
  }
  return value;
}

}  // namespace engine::record_text
