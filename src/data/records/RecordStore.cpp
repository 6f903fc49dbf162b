/*
 * Hands each record operation to the engine's current save store, asked for again on every call,
 * so no store pointer is kept here.
 */
#include "data/records/RecordStore.h"

#include "data/records/RecordJson.h"
#include "engine/log/Debug.h"
#include "engine/storage/SaveStore.h"

void RecordStore::Store(const std::string& key, const nlohmann::json& value) {
  // A failed save is only logged; the caller gets no result back.
  if (!engine::SaveStore::Current().Save(key, value)) engine::Debug::LogError("Saving '" + key + "' failed");
}

std::optional<nlohmann::json> RecordStore::Fetch(const std::string& key) {
  return engine::SaveStore::Current().Load(key);
}

void RecordStore::SetAside(const std::string& key, const nlohmann::json& value, const std::string& reason) {
  engine::SaveStore::Current().SetAside(key, value, reason);
}
