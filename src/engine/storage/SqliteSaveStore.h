#pragma once
#include <memory>
#include <string>

#include "engine/storage/SaveStore.h"

namespace engine {

// The save store on an SQLite database file (tables records, records_backup and preferences).
// Every save is one transaction in write-ahead-log mode, so a crash or kill at any moment leaves
// each key holding a complete value: the one before the save or the one it wrote.
class SqliteSaveStore final : public SaveStore {
 public:
  // Opens or creates the database at path (creating its folder). A file that is not a database,
  // or fails its integrity check, is renamed aside (path + ".unreadable-<UTC time>") with an
  // error logged, and a new database is created. When no database can be opened at all the
  // store keeps values in memory for this run, with an error logged.
  static std::shared_ptr<SqliteSaveStore> Open(const std::string& path);
  ~SqliteSaveStore() override;

  const std::string& path() const;
  // False when values live in memory only (the database could not be opened).
  bool persistent() const;
  // Why the database could not be opened; empty when persistent.
  const std::string& openError() const;

  bool Save(const std::string& key, const nlohmann::json& value) override;
  std::optional<nlohmann::json> Load(const std::string& key) override;
  std::vector<SaveBackup> Backups() override;
  bool SetPreference(const std::string& key, const PreferenceValue& value) override;
  std::optional<PreferenceValue> GetPreference(const std::string& key) override;

 protected:
  void BeginGroup() override;
  bool CommitGroup() override;
  void RollbackGroup() override;

 private:
  struct Impl;
  SqliteSaveStore();
  bool MoveToBackup(const std::string& key, const std::string& bytes, const std::string& reason, long long& id);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
