#include "data/records/StageHub.h"

#include <memory>

#include "data/constants/ConstantData.h"
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"

namespace {
StageHub* gHub = nullptr;
// The owner's liveness: a hub inside a destroyed scene object is never handed out.
std::shared_ptr<engine::ObjectToken> gOwner;
bool gResetRegistered = false;

void EnsureReset() {
  if (gResetRegistered) return;
  gResetRegistered = true;
  engine::StaticReset::Add([] {
    gHub = nullptr;
    gOwner.reset();
    RecordHooks::Reset();
  });
}
}  // namespace

StageHub* StageHub::Current() {
  if (gOwner && !gOwner->object) return nullptr;
  return gHub;
}

void StageHub::Install(StageHub* hub, const engine::Object* owner) {
  EnsureReset();
  gHub = hub;
  gOwner = hub && owner ? owner->token() : nullptr;
  // The formulas read the live stat sheet through the hub too.
  ConstantData::SetPlayerStatSource([]() -> const PlayerStat* {
    StageHub* live = Current();
    return live ? live->LivePlayerStat() : nullptr;
  });
}

bool StageHub::Uninstall(const StageHub* hub) {
  if (!hub || gHub != hub) return false;
  gHub = nullptr;
  gOwner.reset();
  return true;
}

void RecordHooks::Reset() {
  ApplyStatusEffects = nullptr;
  ReportLeaderboard = nullptr;
}
