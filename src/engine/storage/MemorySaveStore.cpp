/*
 * Records are kept as the text record_text produces and parsed again on Load, so a value goes
 * through the same checks and conversions as in a database. Records, preferences and backups sit
 * together in one State, which lets a group be undone by restoring a single copy.
 */
#include "engine/storage/MemorySaveStore.h"

#include <cmath>

#include "engine/log/Debug.h"
#include "engine/storage/RecordText.h"
#include "engine/time/DateTime.h"

namespace engine {

bool MemorySaveStore::Save(const std::string& key, const nlohmann::json& value) {
  std::string reason;
  if (!record_text::CheckSavable(key, value, reason)) {
    Debug::LogError("Save store: refused to save '" + key + "': " + reason);
    return false;
  }
  state_.records[key] = record_text::Dump(key, value);
  ++saveCount_;
  return true;
}

std::optional<nlohmann::json> MemorySaveStore::Load(const std::string& key) {
  const auto it = state_.records.find(key);
  if (it == state_.records.end()) return std::nullopt;
  std::string reason;
  if (auto value = record_text::Parse(it->second, reason)) return value;
  // Copies key, text and reason before the erase below, which invalidates the iterator. The id
  // counter lies outside State, so a rollback does not make an id come round again.
  SaveBackup backup{nextBackupId_++, key, it->second, reason, DateTime::UtcNow().ToString()};
  state_.records.erase(it);
  state_.backups.push_back(backup);
  Debug::LogError("Save store: the stored value of '" + key + "' could not be read (" + reason +
                  "); it is kept as backup #" + std::to_string(backup.id) + " and the game starts it afresh");
  return std::nullopt;
}

std::vector<SaveBackup> MemorySaveStore::Backups() { return state_.backups; }

bool MemorySaveStore::SetPreference(const std::string& key, const PreferenceValue& value) {
  if (!record_text::AcceptPreference(key, value)) return false;
  state_.preferences[key] = value;
  return true;
}

std::optional<PreferenceValue> MemorySaveStore::GetPreference(const std::string& key) {
  const auto it = state_.preferences.find(key);
  if (it == state_.preferences.end()) return std::nullopt;
  return it->second;
}

void MemorySaveStore::PutRawText(const std::string& key, std::string text) { state_.records[key] = std::move(text); }

// Returns the text without parsing it, so looking at an unreadable value does not move it to the
// backups.
std::optional<std::string> MemorySaveStore::RawText(const std::string& key) const {
  const auto it = state_.records.find(key);
  if (it == state_.records.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> MemorySaveStore::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [k, v] : state_.records) keys.push_back(k);
  return keys;
}

// Copies the whole state. SaveTransaction calls this for the outermost group alone, so a nested
// group cannot overwrite the snapshot.
void MemorySaveStore::BeginGroup() { groupStart_ = state_; }

bool MemorySaveStore::CommitGroup() {
  groupStart_ = {};
  return true;
}

void MemorySaveStore::RollbackGroup() {
  state_ = std::move(groupStart_);
  groupStart_ = {};
}

}  // namespace engine
