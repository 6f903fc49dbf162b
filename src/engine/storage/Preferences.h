#pragma once
#include <string>

namespace engine {

// Small settings of the player (volumes and the like) by key, kept in the current save store
// beside the records. A key read as another kind than it was written with gives the default,
// with a warning. Writes are durable when the call returns.
class Preferences {
 public:
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  // A non-finite float is refused with an error and the stored value stays.
  static void SetFloat(const std::string& key, float value);
  static void SetInt(const std::string& key, int value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
};

}  // namespace engine
