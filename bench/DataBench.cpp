// Loading the shipped tables and storing the player record.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/records/PlayerData.h"
#include "data/tables/CsvData.h"
#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/storage/MemorySaveStore.h"
#include "engine/storage/SqliteSaveStore.h"

namespace {

// The engine is built and destroyed inside the loop, so its start-up and teardown count in the
// measured time along with the access to the tables.
void BM_LoadAllTables(benchmark::State& state) {
  engine::Debug::SetEcho(false);
  for (auto _ : state) {
    engine::Engine eng;
    benchmark::DoNotOptimize(CsvData::Ins());
  }
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

template <bool Sqlite>
void BM_SavePlayerData(benchmark::State& state) {
  engine::Debug::SetEcho(false);
  engine::Engine eng;
  const auto path = std::filesystem::temp_directory_path() / "ic-bench-save.db";
  // A database left by an interrupted run would otherwise be opened with its old contents.
  std::filesystem::remove(path);
  if constexpr (Sqlite)
    engine::SaveStore::SetCurrent(engine::SqliteSaveStore::Open(path.string()));
  else
    engine::SaveStore::SetCurrent(std::make_shared<engine::MemorySaveStore>());
  PlayerData pd;
  pd.Load();
  for (auto _ : state) {
    // Changing the gold before each save means no two consecutive saves store the same record.
    pd.Gold += 1;
    pd.Save();
  }
  state.counters["bytes"] = static_cast<double>(pd.ToJson().dump().size());
  // Let go of the store before deleting the file it was opened on.
  engine::SaveStore::SetCurrent(nullptr);
  std::filesystem::remove(path);
}
BENCHMARK(BM_SavePlayerData<false>)->Name("BM_SavePlayerData/memory")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SavePlayerData<true>)->Name("BM_SavePlayerData/sqlite")->Unit(benchmark::kMicrosecond);

}  // namespace
