/*
 * Holds the process-wide current store and the rules for nested groups. The store is opened lazily
 * by CurrentShared or installed beforehand by OpenPersistent or SetCurrent. SaveTransaction counts
 * depth on the store itself, so just the outermost transaction reaches BeginGroup, CommitGroup or
 * RollbackGroup.
 */
#include "engine/storage/SaveStore.h"

#include "engine/core/Application.h"
#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"
#include "engine/storage/MemorySaveStore.h"
#include "engine/storage/SqliteSaveStore.h"
#include "engine/time/DateTime.h"

namespace engine {
namespace {
std::shared_ptr<SaveStore>& CurrentStore() {
  static std::shared_ptr<SaveStore> store;
  // Registers the reset once, on first access; the static's initialiser does not run again.
  static const bool registered = [] {
    StaticReset::Add([] { CurrentStore().reset(); });
    return true;
  }();
  (void)registered;
  return store;
}
}  // namespace

SaveStore& SaveStore::Current() { return *CurrentShared(); }

std::shared_ptr<SaveStore> SaveStore::CurrentShared() {
  auto& store = CurrentStore();
  if (!store) {
    if (Application::persistentDataPath.empty()) {
      Debug::LogError("Save store: no data folder is set; saves are kept in memory for this run only");
      store = std::make_shared<MemorySaveStore>();
    } else {
      store = SqliteSaveStore::Open(Application::persistentDataPath + "/save.db");
    }
  }
  return store;
}

bool SaveStore::SetAside(const std::string& key, const nlohmann::json& value, const std::string& reason) {
  // The backup key carries the time, and a counter in case two land in the same tick.
  const std::string base = key + ".unreadable." + std::to_string(DateTime::UtcNow().Ticks());
  std::string backupKey = base;
  // Takes the first free name: base, then base.1, base.2 and so on. The original record is left
  // where it is.
  for (int n = 1; Load(backupKey); ++n) backupKey = base + "." + std::to_string(n);
  if (!Save(backupKey, value)) {
    Debug::LogError("The saved '" + key + "' could not be read (" + reason + ") nor kept aside; it stays in place");
    return false;
  }
  Debug::LogError("The saved '" + key + "' could not be read (" + reason + "); it was kept as '" + backupKey +
                  "' and the game starts it anew");
  return true;
}

bool SaveStore::OpenPersistent(std::string& error) {
  if (Application::persistentDataPath.empty()) {
    error = "no folder for the save database is set";
    return false;
  }
  const std::string path = Application::persistentDataPath + "/save.db";
  auto store = SqliteSaveStore::Open(path);
  if (!store->persistent()) {
    error = "cannot keep saves in '" + path + "': " + store->openError();
    return false;
  }
  // Installed only after the database proved persistent, so a failure leaves the current store as
  // it was.
  CurrentStore() = std::move(store);
  return true;
}

void SaveStore::SetCurrent(std::shared_ptr<SaveStore> store) { CurrentStore() = std::move(store); }

SaveTransaction::SaveTransaction(SaveStore& store) : store_(store) {
  if (store_.groupDepth_++ == 0) {
    store_.groupDoomed_ = false;
    store_.BeginGroup();
  }
}

SaveTransaction::~SaveTransaction() {
  if (!ended_) End(false);
}

bool SaveTransaction::Commit() {
  // A second Commit ends nothing and returns the first result.
  if (!ended_) End(true);
  return ok_;
}

void SaveTransaction::End(bool commit) {
  ended_ = true;
  // The mark stays on the store until the outermost group ends. If an inner group is left at depth
  // 2, depth drops to 1 with the mark set; the outer Commit then reaches 0, rolls back and returns
  // false.
  if (!commit) store_.groupDoomed_ = true;
  if (--store_.groupDepth_ > 0) {
    ok_ = commit;
    return;
  }
  if (store_.groupDoomed_) {
    if (commit) Debug::LogError("Save store: an inner group was abandoned, so the whole group was undone");
    store_.RollbackGroup();
    ok_ = false;
  } else {
    ok_ = store_.CommitGroup();
  }
  store_.groupDoomed_ = false;
}

}  // namespace engine
