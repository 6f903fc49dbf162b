#pragma once
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// A preference value: the three kinds a preference can hold.
using PreferenceValue = std::variant<int, float, std::string>;

// A stored value that could not be read, kept aside exactly as it was stored.
struct SaveBackup {
  long long id = 0;       // increasing; never reused
  std::string key;
  std::string value;      // the stored bytes
  std::string reason;     // why it could not be read
  std::string movedAt;    // UTC, ISO 8601
};

// The save store: JSON objects by key, plus preferences, in one place (the save database).
// All calls run on the main thread and finish before they return.
class SaveStore {
 public:
  virtual ~SaveStore() = default;

  // Replaces the whole value under key in one transaction: after a crash at any moment the key
  // holds either the previous value or this one. Values are JSON objects; a value that is not
  // an object or holds a non-finite number is refused (logged, false) and the stored one stays.
  virtual bool Save(const std::string& key, const nlohmann::json& value) = 0;
  // The value under key, or nothing when none is stored. A stored value that cannot be read is
  // moved to the backups (kept, never overwritten), logged as an error, and reads as nothing.
  virtual std::optional<nlohmann::json> Load(const std::string& key) = 0;
  // Values moved aside because they could not be read, oldest first.
  virtual std::vector<SaveBackup> Backups() = 0;

  // A stored value that parsed but is not the shape its reader needs: saved under a backup key
  // of its own (key + ".unreadable." + UTC ticks, never overwritten) and logged as an error
  // naming the reason. The caller then starts that value from its defaults. False when the
  // backup could not be saved, in which case the caller must not overwrite the stored value.
  bool SetAside(const std::string& key, const nlohmann::json& value, const std::string& reason);

  // Preferences by key; each write is durable on its own (or with its group, see below).
  virtual bool SetPreference(const std::string& key, const PreferenceValue& value) = 0;
  virtual std::optional<PreferenceValue> GetPreference(const std::string& key) = 0;

  // The store the game uses: set by SetCurrent, otherwise opened on first use at
  // Application::persistentDataPath + "/save.db". A new Engine forgets it.
  static SaveStore& Current();
  static std::shared_ptr<SaveStore> CurrentShared();
  // Opens the game's database at Application::persistentDataPath + "/save.db" as the current
  // store. False, with the reason, when no database can be opened or created and written
  // there: the game must not start and lose every save of the run.
  static bool OpenPersistent(std::string& error);
  // Tests install a MemorySaveStore here (after constructing their Engine).
  static void SetCurrent(std::shared_ptr<SaveStore> store);

 protected:
  // A group's boundaries; see SaveTransaction. Nesting is handled here, so the store only ever
  // sees one outer group at a time.
  virtual void BeginGroup() = 0;
  virtual bool CommitGroup() = 0;
  virtual void RollbackGroup() = 0;

 private:
  friend class SaveTransaction;
  int groupDepth_ = 0;
  bool groupDoomed_ = false;
};

// Makes every save and preference write made while it lives durable together: Commit() writes
// them all, and leaving without Commit (an exception, an early return) undoes them all. Loads
// inside the group see its writes. Groups nest: an inner group joins the outer one, and an
// inner group left without Commit makes the outer Commit undo everything instead.
class SaveTransaction {
 public:
  explicit SaveTransaction(SaveStore& store = SaveStore::Current());
  ~SaveTransaction();
  SaveTransaction(const SaveTransaction&) = delete;
  SaveTransaction& operator=(const SaveTransaction&) = delete;

  // True when the writes are durable (or, for an inner group, handed on to the outer one).
  bool Commit();

 private:
  void End(bool commit);
  SaveStore& store_;
  bool ended_ = false;
  bool ok_ = false;
};

}  // namespace engine
