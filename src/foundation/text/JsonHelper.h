#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// JSON text of arrays: an object with one member "items" holding the array.
struct JsonHelper {
  template <typename T>
  struct Wrapper {
    std::vector<T> items;
  };

  template <typename T>
  static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    nlohmann::json j = {{"items", array}};
    return prettyPrint ? j.dump(4) : j.dump();
  }

  // The items array; a text without "items" gives an empty one. Malformed JSON throws
  // nlohmann::json::exception.
  template <typename T>
  static std::vector<T> FromJson(const std::string& json) {
    const auto j = nlohmann::json::parse(json);
    if (!j.is_object() || !j.contains("items") || j.at("items").is_null()) return {};
    return j.at("items").get<std::vector<T>>();
  }
};
