#pragma once
#include "screens/slots/HoldRepeat.h"

// Holding the hero detail dialog's enchant button keeps enchanting, in real time: the hero
// dialog behind it stops time.
class HeroEnchantBtn : public HoldRepeat {
 protected:
  bool RealTime() const override { return true; }
  void Repeat() override;
};
