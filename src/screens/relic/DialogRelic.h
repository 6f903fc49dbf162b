#pragma once
#include <vector>

#include "screens/relic/RelicListDialog.h"

// Every relic of the player record as a row to buy or level up. Stops time while open; the rows
// rebuilt by a purchase restart the battle behind it (the status-effect rebuild sets the speed).
class DialogRelic : public RelicListDialog<DialogRelic> {
 public:
  std::vector<engine::Ref<engine::GameObject>> Relics;

  void OpenDialog();
  void SetRelics();
  void SetBars();
};
