// Fuzz target: stored text read back as the game's records. Whatever the bytes, loading never
// crashes, and a record that was read (or started afresh) can always be saved again: a stored
// value can never block the saves that follow it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "data/records/DungeonSaveData.h"
#include "data/records/EquipmentSaveData.h"
#include "data/records/PlayerData.h"
#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/storage/MemorySaveStore.h"
#include "engine/storage/RecordText.h"

namespace {

engine::Engine* Game() {
  static engine::Engine* eng = [] {
    engine::EngineConfig config;
    config.assetsDir = std::string(IC_FIXTURES_DIR) + "/data";
    config.seed = 1;
    engine::Debug::SetEcho(false);
    return new engine::Engine(config);
  }();
  return eng;
}

template <typename Record>
void LoadAndSaveAgain(engine::MemorySaveStore& store, const std::string& text) {
  store.PutRawText(Record::kSaveKey, text);
  Record record;
  record.Load();
  std::string reason;
  if (!engine::record_text::CheckSavable(Record::kSaveKey, record.ToJson(), reason)) __builtin_trap();
  record.Save();
  if (!store.RawText(Record::kSaveKey)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Game();
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string reason;
  if (auto value = engine::record_text::Parse(text, reason)) {
    if (engine::record_text::CheckSavable("Fuzz", *value, reason)) engine::record_text::Dump("Fuzz", *value);
  }
  auto store = std::make_shared<engine::MemorySaveStore>();
  engine::SaveStore::SetCurrent(store);
  LoadAndSaveAgain<PlayerData>(*store, text);
  LoadAndSaveAgain<DungeonSaveData>(*store, text);
  LoadAndSaveAgain<EquipmentSaveData>(*store, text);
  engine::Debug::ClearCapture();
  return 0;
}
