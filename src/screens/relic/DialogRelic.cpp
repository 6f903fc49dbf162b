#include "screens/relic/DialogRelic.h"

#include "data/localisation/LanguageManager.h"
#include "data/records/PlayerData.h"
#include "data/records/StageHub.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "screens/relic/RelicBar.h"

void DialogRelic::OpenDialog() {
  if (TitleText) TitleText->text = LanguageManager::Ins()->SetString("Relic");
  SetRelics();
  _Dialog = this;
  Show(true, true);
}

void DialogRelic::SetRelics() {
  for (auto& row : Relics)
    if (row) engine::Destroy(row.Get());
  Relics.clear();
  StageHub* hub = StageHub::Current();
  PlayerData* player = hub ? hub->LivePlayerData() : nullptr;
  if (!player) {
    engine::Debug::LogWarning("DialogRelic: no live player record; no rows");
    return;
  }
  for (const auto& record : player->Relics) {
    auto* go = engine::Resources::Instantiate("Prefabs/Bars/RelicBar", ListTrf.Get());
    if (!go) continue;
    if (auto* bar = go->GetComponent<RelicBar>()) bar->SetBar(record.get());
    Relics.emplace_back(go);
  }
}

void DialogRelic::SetBars() {
  for (auto& row : Relics)
    if (row)
      if (auto* bar = row->GetComponent<RelicBar>()) bar->SetInfo();
}

void DialogRelic::OnDisable() { _Dialog.Reset(); }
