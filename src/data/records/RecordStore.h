#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// Stores and loads the saved records through the engine's save store.
struct RecordStore {
  static void Store(const std::string& key, const nlohmann::json& value);
  static std::optional<nlohmann::json> Fetch(const std::string& key);
  // A stored value that parsed but is not the record's shape: kept under a backup key of its
  // own (never overwritten) and reported; the caller then starts from first-run defaults.
  static void SetAside(const std::string& key, const nlohmann::json& value, const std::string& reason);
};

// Loads a record: copies the stored value into it with ReadJson, or reports nothing stored.
// A value of the wrong shape is set aside and reported as nothing stored, with the record left
// as its constructor made it.
template <typename Record>
bool LoadStoredRecord(const std::string& key, Record& record) {
  auto stored = RecordStore::Fetch(key);
  if (!stored) return false;
  try {
    Record read;
    read.ReadJson(*stored);
    record = std::move(read);
    return true;
  } catch (const std::exception& e) {
    RecordStore::SetAside(key, *stored, e.what());
    return false;
  }
}
