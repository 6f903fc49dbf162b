#include "data/records/RecordStore.h"

#include "data/records/RecordJson.h"
#include "engine/log/Debug.h"
#include "engine/storage/SaveStore.h"
#include "engine/time/DateTime.h"

void RecordStore::Store(const std::string& key, const nlohmann::json& value) {
  if (!engine::SaveStore::Current().Save(key, value)) engine::Debug::LogError("Saving '" + key + "' failed");
}

std::optional<nlohmann::json> RecordStore::Fetch(const std::string& key) {
  return engine::SaveStore::Current().Load(key);
}

void RecordStore::SetAside(const std::string& key, const nlohmann::json& value, const std::string& reason) {
  auto& store = engine::SaveStore::Current();
  // The backup key carries the time, and a counter in case two land in the same tick.
  const std::string base = key + ".unreadable." + std::to_string(engine::DateTime::UtcNow().Ticks());
  std::string backupKey = base;
  for (int n = 1; store.Load(backupKey); ++n) backupKey = base + "." + std::to_string(n);
  store.Save(backupKey, value);
  engine::Debug::LogError("The saved '" + key + "' could not be read (" + reason + "); it was kept as '" +
                          backupKey + "' and the game starts that record anew");
}
