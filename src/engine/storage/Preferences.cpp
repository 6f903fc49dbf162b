/*
 * Typed access to the current store's preferences. Getters share one template that falls back to
 * the default, and setters pass the value to the store, where the argument's type decides which
 * kind is kept.
 */
#include "engine/storage/Preferences.h"

#include "engine/log/Debug.h"
#include "engine/storage/SaveStore.h"

namespace engine {
namespace {

template <typename T>
T Get(const std::string& key, const T& defaultValue, const char* kind) {
  const auto value = SaveStore::Current().GetPreference(key);
  if (!value) return defaultValue;
  // The kind must match exactly and nothing is converted: an int 3 read through GetFloat gives the
  // default and a warning. A missing key gives the default silently.
  if (const T* v = std::get_if<T>(&*value)) return *v;
  Debug::LogWarning("Preferences: '" + key + "' is not a " + kind + "; its default is used");
  return defaultValue;
}

}  // namespace

float Preferences::GetFloat(const std::string& key, float defaultValue) { return Get(key, defaultValue, "float"); }

int Preferences::GetInt(const std::string& key, int defaultValue) { return Get(key, defaultValue, "whole number"); }

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
  return Get(key, defaultValue, "text");
}

void Preferences::SetFloat(const std::string& key, float value) { SaveStore::Current().SetPreference(key, value); }

void Preferences::SetInt(const std::string& key, int value) { SaveStore::Current().SetPreference(key, value); }

void Preferences::SetString(const std::string& key, const std::string& value) {
  SaveStore::Current().SetPreference(key, value);
}

bool Preferences::HasKey(const std::string& key) { return SaveStore::Current().GetPreference(key).has_value(); }

}  // namespace engine
