/*
 * Both objects are built on first use and destroyed by the static reset, so the next Ins() builds
 * a new one.
 */
#include "screens/standins/StageManagerStandIn.h"

#include <memory>

#include "engine/core/StaticReset.h"

namespace {
std::unique_ptr<StageManagerStandIn> gStage;
std::unique_ptr<PlayerBuffManagerStandIn> gBuffs;

const bool kResetRegistered = [] {
  engine::StaticReset::Add([] {
    // Subscriptions go with the object, and a reference kept from Ins() dangles after this.
    gStage.reset();
    gBuffs.reset();
  });
  return true;
}();
}  // namespace

StageManagerStandIn& StageManagerStandIn::Ins() {
  if (!gStage) gStage = std::make_unique<StageManagerStandIn>();
  return *gStage;
}

PlayerBuffManagerStandIn& PlayerBuffManagerStandIn::Ins() {
  if (!gBuffs) gBuffs = std::make_unique<PlayerBuffManagerStandIn>();
  return *gBuffs;
}
