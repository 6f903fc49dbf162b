/*
 * Turns JSON records into stored text and back, and decides what may be stored. CheckSavable is
 * meant to run before Dump, and Parse applies the same depth and object rules on the way in.
 * Failures come back as a reason that the caller puts into its own log message.
 */
#include "engine/storage/RecordText.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/JsonBounds.h"

#include "engine/log/Debug.h"

namespace engine::record_text {
namespace {

// The path of the first non-finite number below value, or nothing. Walked with a list of its
// own rather than by recursion; the caller has checked the depth.
std::optional<std::string> FindNonFinite(const nlohmann::json& value) {
  std::vector<std::pair<const nlohmann::json*, std::string>> pending{{&value, ""}};
  while (!pending.empty()) {
    // Moved out before pop_back, which destroys the element; a reference to it would dangle.
    auto [v, path] = std::move(pending.back());
    pending.pop_back();
    if (v->is_number_float()) {
      if (!std::isfinite(v->get<double>())) return path.empty() ? std::string("(the value)") : path;
    } else if (v->is_object()) {
      // Pushed in reverse so that the first member is looked at first.
      std::vector<std::pair<const nlohmann::json*, std::string>> members;
      for (auto it = v->begin(); it != v->end(); ++it)
        members.emplace_back(&it.value(), path.empty() ? it.key() : path + "." + it.key());
      for (auto m = members.rbegin(); m != members.rend(); ++m) pending.push_back(std::move(*m));
    } else if (v->is_array()) {
      // Also pushed from the end, so index 0 is looked at first; an empty array skips the loop.
      // For {"a":[1,inf]} the reported path is "a[1]".
      for (size_t i = v->size(); i-- > 0;) pending.emplace_back(&(*v)[i], path + "[" + std::to_string(i) + "]");
    }
  }
  return std::nullopt;
}

std::string TooDeep() {
  return "it is nested deeper than " + std::to_string(json_bounds::kMaxJsonDepth) + " levels";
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
  // Checked before the walk and before Dump, so neither has to deal with unbounded nesting.
  if (json_bounds::NestsDeeper(value)) {
    reason = TooDeep();
    return false;
  }
  if (auto path = FindNonFinite(value)) {
    reason = "member " + *path + " is not a finite number";
    return false;
  }
  return true;
}

std::string Dump(const std::string& key, const nlohmann::json& value) {
  try {
    // The default dump is strict and throws type_error on invalid UTF-8. The retry keeps the
    // compact form (indent -1) and changes only the error handling.
    return value.dump();
  } catch (const nlohmann::json::type_error& e) {
    Debug::LogWarning("Save store: '" + key + "' holds text that is not UTF-8; the bad bytes are saved as U+FFFD (" +
                      e.what() + ")");
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
}

std::optional<nlohmann::json> Parse(std::string_view text, std::string& reason) {
  // Measured on the raw text, so a deeply nested value is turned away before a tree is built for
  // it.
  if (json_bounds::TextNestsDeeper(text)) {
    reason = TooDeep();
    return std::nullopt;
  }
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

bool AcceptPreference(const std::string& key, const PreferenceValue& value) {
  if (key.empty()) {
    Debug::LogError("Preferences: refused a preference with an empty key");
    return false;
  }
  // An int or a string gives a null pointer here and passes.
  if (const float* f = std::get_if<float>(&value); f && !std::isfinite(*f)) {
    Debug::LogError("Preferences: refused a non-finite value for '" + key + "'");
    return false;
  }
  return true;
}

}  // namespace engine::record_text
