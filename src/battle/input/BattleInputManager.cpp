#include "battle/input/BattleInputManager.h"

#include "engine/core/StaticReset.h"

namespace {
bool gResetRegistered = false;
}

void BattleInputManager::Awake() {
  if (!gResetRegistered) {
    gResetRegistered = true;
    engine::StaticReset::Add([] { _ins.Reset(); });
  }
  if (!_ins) _ins = this;
}
