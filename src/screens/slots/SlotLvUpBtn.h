#pragma once
#include "engine/core/Object.h"
#include "screens/slots/HoldRepeat.h"

class Slot;

// Holding a wall slot's level-up button keeps levelling the slot, in game time. The repeats play
// no sound and do not save: the levels reach storage with the next save of the player record.
class SlotLvUpBtn : public HoldRepeat {
 public:
  engine::Ref<::Slot> Slot;

 protected:
  bool RealTime() const override { return false; }
  void Repeat() override;
};
