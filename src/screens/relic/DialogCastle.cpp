#include "screens/relic/DialogCastle.h"

#include "data/localisation/LanguageManager.h"
#include "data/records/PlayerData.h"
#include "data/records/StageHub.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "screens/relic/RelicBar.h"

void DialogCastle::OpenDialog() {
  if (TitleText) TitleText->text = LanguageManager::Ins()->SetString("Castle");
  SetCastle();
  _Dialog = this;
  Show(true, true);
}

void DialogCastle::SetCastle() {
  for (auto& row : Castles)
    if (row) engine::Destroy(row.Get());
  Castles.clear();
  StageHub* hub = StageHub::Current();
  PlayerData* player = hub ? hub->LivePlayerData() : nullptr;
  if (!player) {
    engine::Debug::LogWarning("DialogCastle: no live player record; no rows");
    return;
  }
  for (const auto& record : player->Castles) {
    auto* go = engine::Resources::Instantiate("Prefabs/Bars/RelicBar", ListTrf.Get());
    if (!go) continue;
    if (auto* bar = go->GetComponent<RelicBar>()) bar->SetBar(record.get());
    Castles.emplace_back(go);
  }
}

void DialogCastle::SetBars() {
  for (auto& row : Castles)
    if (row)
      if (auto* bar = row->GetComponent<RelicBar>()) bar->SetInfo();
}

void DialogCastle::OnDisable() { _Dialog.Reset(); }
