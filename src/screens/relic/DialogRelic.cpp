/*
 * Fills the relic list through the shared relic_rows functions: opening builds the rows anew,
 * while SetBars refreshes the rows already there.
 */
#include "screens/relic/DialogRelic.h"

#include "data/localisation/LanguageManager.h"
#include "data/records/PlayerData.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

void DialogRelic::OpenDialog() {
  if (TitleText) TitleText->text = LanguageManager::Ins()->SetString("Relic");
  SetRelics();
  _Dialog = this;
  Show(true, true);
}

void DialogRelic::SetRelics() { relic_rows::Build(Relics, ListTrf.Get(), &PlayerData::Relics, "DialogRelic"); }

void DialogRelic::SetBars() { relic_rows::Refresh(Relics); }
