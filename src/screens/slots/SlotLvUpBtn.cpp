/*
 * Each repeat levels the assigned slot once; without one, nothing happens.
 */
#include "screens/slots/SlotLvUpBtn.h"

#include "battle/Slot.h"

void SlotLvUpBtn::Repeat() {
  if (Slot) Slot->LevelUp();
}
