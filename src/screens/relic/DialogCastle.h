#pragma once
#include <vector>

#include "screens/relic/RelicListDialog.h"

// Every castle item of the player record as a row to buy or level up; the relic dialog's twin.
class DialogCastle : public RelicListDialog<DialogCastle> {
 public:
  std::vector<engine::Ref<engine::GameObject>> Castles;

  void OpenDialog();
  void SetCastle();
  void SetBars();
};
