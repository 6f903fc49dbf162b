/*
 * Builds and refreshes the rows of both item dialogs from a list of the player record, chosen by a
 * pointer to member. Build destroys the old rows before it looks for the player, so without a live
 * record the list ends up empty. Refresh keeps the row objects.
 */
#include "screens/relic/RelicListDialog.h"

#include "data/records/PlayerData.h"
#include "data/records/StageHub.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "screens/relic/RelicBar.h"

#include <string>

namespace relic_rows {

void Build(Rows& rows, engine::Transform* parent, Items items, const char* owner) {
  for (auto& row : rows)
    if (row) engine::Destroy(row.Get());
  rows.clear();
  StageHub* hub = StageHub::Current();
  PlayerData* player = hub ? hub->LivePlayerData() : nullptr;
  if (!player) {
    engine::Debug::LogWarning(std::string(owner) + ": no live player record; no rows");
    return;
  }
  for (const auto& record : player->*items) {
    auto* go = engine::Resources::Instantiate("Prefabs/Bars/RelicBar", parent);
    if (!go) continue;
    // The row gets a plain pointer; the player record's list keeps ownership.
    if (auto* bar = go->GetComponent<RelicBar>()) bar->SetBar(record.get());
    rows.emplace_back(go);
  }
}

void Refresh(const Rows& rows) {
  for (const auto& row : rows)
    if (row)
      if (auto* bar = row->GetComponent<RelicBar>()) bar->SetInfo();
}

}  // namespace relic_rows
