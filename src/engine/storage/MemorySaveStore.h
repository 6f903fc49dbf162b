#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/storage/SaveStore.h"

namespace engine {

// A save store in memory, for tests: it behaves like the database (values are kept as the same
// stored text, unreadable ones are moved to the backups, groups commit or undo together) but
// lives only as long as the object. Holding one across two Engines models a restart.
class MemorySaveStore final : public SaveStore {
 public:
  bool Save(const std::string& key, const nlohmann::json& value) override;
  std::optional<nlohmann::json> Load(const std::string& key) override;
  std::vector<SaveBackup> Backups() override;
  bool SetPreference(const std::string& key, const PreferenceValue& value) override;
  std::optional<PreferenceValue> GetPreference(const std::string& key) override;

  // Stores text under key exactly as given (to plant an unreadable value).
  void PutRawText(const std::string& key, std::string text);
  // The stored text under key, or nothing.
  std::optional<std::string> RawText(const std::string& key) const;
  std::vector<std::string> Keys() const;
  // Successful saves so far (committed or not), to tell whether an operation stored anything.
  int saveCount() const { return saveCount_; }

 protected:
  void BeginGroup() override;
  bool CommitGroup() override;
  void RollbackGroup() override;

 private:
  struct State {
    std::map<std::string, std::string> records;
    std::map<std::string, PreferenceValue> preferences;
    std::vector<SaveBackup> backups;
  };
  State state_;
  State groupStart_;
  long long nextBackupId_ = 1;
  int saveCount_ = 0;
};

}  // namespace engine
