// The status-effect rebuild of a player who owns everything: every hero at its top grade and
// deployed five at a time, every relic and castle item at a high level, every piece of equipment
// opened and the best of each type equipped, on the shipped tables and the real "Main" layout.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "battle/StageManager.h"
#include "combat/status/SEManager.h"
#include "data/records/EquipmentSaveData.h"
#include "data/records/PlayerData.h"
#include "data/tables/CsvData.h"
#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/MemorySaveStore.h"
#include "layouts/Layouts.h"
#include "support/battle/BattleSetup.h"

namespace {

void OwnEverything() {
  CsvData& tables = *CsvData::Ins();
  PlayerData p;
  p.Init();
  p.IsFirstPlay = false;
  for (auto& hero : p.Heroes) {
    hero->IsOwn = true;
    if (const auto* rows = tables.HeroChart.Find(hero->Id))
      for (const HeroChart& row : *rows) hero->Grade = std::max(hero->Grade, row.Grade);
  }
  for (auto* list : {&p.Relics, &p.Castles})
    for (auto& relic : *list) {
      const RelicChart* row = tables.RelicChart.Find(relic->Id);
      relic->isOwn = true;
      relic->Lv = row && row->MaxLv > 0 ? row->MaxLv : 50;
    }
  p.Save();
  EquipmentSaveData eq;
  eq.Load();
  // The best of each type: the highest grade, then its lowest level number.
  EquipmentData* best[3] = {};
  for (auto& item : eq.Datas) {
    item->isOpen = true;
    item->EnchantLv = 10;
    item->Count = 3;
    const EquipmentChart* row = tables.EquipmentChart.Find(item->Id);
    auto& slot = best[std::min<size_t>(static_cast<size_t>(item->Type), 2)];
    const EquipmentChart* held = slot ? tables.EquipmentChart.Find(slot->Id) : nullptr;
    if (row && (!held || row->Grade > held->Grade || (row->Grade == held->Grade && row->Level < held->Level)))
      slot = item.get();
  }
  for (EquipmentData* item : best)
    if (item) eq.Equip(item);
  eq.Save();
}

void BM_StatusRebuildOwningEverything(benchmark::State& state) {
  engine::Debug::SetEcho(false);
  engine::Engine eng;
  engine::SaveStore::SetCurrent(std::make_shared<engine::MemorySaveStore>());
  RegisterLayouts();
  OwnEverything();
  battle_setup::StartMain(eng);
  SEManager* se = SEManager::Ins();
  for (auto _ : state) se->Apply();
  state.counters["effects"] = static_cast<double>(se->SeList.size());
  engine::SaveStore::SetCurrent(nullptr);
}

}  // namespace

BENCHMARK(BM_StatusRebuildOwningEverything)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
