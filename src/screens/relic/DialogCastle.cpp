/*
 * Fills the castle list through the shared relic_rows functions: opening builds the rows anew,
 * while SetBars refreshes the rows already there.
 */
#include "screens/relic/DialogCastle.h"

#include "data/localisation/LanguageManager.h"
#include "data/records/PlayerData.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

void DialogCastle::OpenDialog() {
  if (TitleText) TitleText->text = LanguageManager::Ins()->SetString("Castle");
  SetCastle();
  _Dialog = this;
  Show(true, true);
}

void DialogCastle::SetCastle() { relic_rows::Build(Castles, ListTrf.Get(), &PlayerData::Castles, "DialogCastle"); }

void DialogCastle::SetBars() { relic_rows::Refresh(Castles); }
