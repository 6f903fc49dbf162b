#include "battle/standins/BattleStandIns.h"

#include <memory>

#include "battle/StageManager.h"
#include "data/clock/TimeManager.h"
#include "engine/core/StaticReset.h"
#include "foundation/pool/ObjectPooler.h"

namespace {
std::unique_ptr<PlayerBuffStandIn> gBuffs;

// Exists for its initializer, which registers the reset. A reference obtained from Ins must not be
// kept across that reset.
[[maybe_unused]] const bool kResetRegistered = [] {
  engine::StaticReset::Add([] {
    BattleInputStandIn::isPause = false;
    gBuffs.reset();
  });
  return true;
}();
}  // namespace

void SkillStandIn::Init(HeroBase*, HeroData* data) { CoolTime = data ? data->CurCT : 0; }

void SkillStandIn::Stop() { StopAllCoroutines(); }

PlayerBuffStandIn& PlayerBuffStandIn::Ins() {
  if (!gBuffs) gBuffs = std::make_unique<PlayerBuffStandIn>();
  return *gBuffs;
}

void PlayerBuffStandIn::AddBuff(PlayerBuffType type, double durationMinutes) {
  // Without a stage the granted buff is dropped.
  if (StageManager* stage = StageManager::Ins()) stage->PlayerData.AddBuff(type, durationMinutes, TimeManager::Now());
}

void PooledStandIn::OnDisable() { ObjectPooler::ReturnToPool(gameObject()); }
