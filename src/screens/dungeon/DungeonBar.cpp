/*
 * Fills one row of the dungeon list from its table row and wires the dispatch button. A tap opens
 * either the floor's information or a caution bar, depending on the tickets held at that moment.
 */
#include "screens/dungeon/DungeonBar.h"

#include "data/localisation/LanguageManager.h"
#include "data/records/DungeonSaveData.h"
#include "data/records/StageHub.h"
#include "data/tables/DungeonChart.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "screens/dialog/DialogManager.h"

void DungeonBar::SetBar(const DungeonChart& row) {
  LanguageManager* language = LanguageManager::Ins();
  if (EnemyImg) EnemyImg->sprite = engine::SpriteAtlas::Get("Sprites/Characters")->GetSprite(row.AppearEnemy);
  if (FloorText) FloorText->text = language->SetString("Basement") + " " + row.Id + language->SetString("Floor");
  if (NameText) NameText->text = language->SetString(row.Name);
  if (DispatchBtnText) DispatchBtnText->text = language->SetString("Dispatch");
  if (!DispatchBtn) return;
  // Earlier handlers go first, or a bar set again for another floor would act for both floors on
  // one tap.
  DispatchBtn->onClick.RemoveAll();
  const DungeonChart* chart = &row;
  DispatchBtn->onClick.Add([chart] {
    // Looked up at the tap, so tickets spent since the bar was set are counted. No hub or no
    // dungeon record is treated like zero tickets.
    StageHub* hub = StageHub::Current();
    const DungeonSaveData* dungeon = hub ? hub->LiveDungeonData() : nullptr;
    if (!dungeon || dungeon->TicketCount <= 0)
      DialogManager::Ins()->OpenCautionBar("not_enough_dungeon_ticket");
    else
      DialogManager::Ins()->OpenDungeonInfo(*chart);
  });
}
