#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// A minion summoned by a hero's skill. This one is never summoned: it only leaves when told and
// returns to its pool when switched off.
class MinionBase : public engine::Behaviour {
 public:
  // The minions on the field.
  static inline std::vector<engine::Ref<MinionBase>> Minions;

  bool IsDie = false;  // the minion is to leave

  // Marks the minion to leave; nothing else.
  void Die();

  void OnDisable() override;
};
