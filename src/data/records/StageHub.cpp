#include "data/records/StageHub.h"

#include "data/constants/ConstantData.h"
#include "engine/core/StaticReset.h"

namespace {
StageHub* gHub = nullptr;
bool gResetRegistered = false;

void EnsureReset() {
  if (gResetRegistered) return;
  gResetRegistered = true;
  engine::StaticReset::Add([] {
    gHub = nullptr;
    RecordHooks::Reset();
  });
}
}  // namespace

StageHub* StageHub::Current() { return gHub; }

void StageHub::Install(StageHub* hub) {
  EnsureReset();
  gHub = hub;
  // The formulas read the live stat sheet through the hub too.
  ConstantData::SetPlayerStatSource([]() -> const PlayerStat* { return gHub ? gHub->LivePlayerStat() : nullptr; });
}

void RecordHooks::Reset() {
  ApplyStatusEffects = nullptr;
  ReportLeaderboard = nullptr;
}
