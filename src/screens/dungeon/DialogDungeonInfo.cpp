/*
 * Shows one floor and handles the way into it. OpenDialog parses the floor number once and binds
 * it to the enter button; EnterDungeon then checks for a repeated entry, a live record and a
 * ticket, in that order. Once these pass, it spends the ticket, stores the floor in the record and
 * changes the scene.
 */
#include "screens/dungeon/DialogDungeonInfo.h"

#include <charconv>

#include "battle/StageManager.h"
#include "data/localisation/LanguageManager.h"
#include "data/records/DungeonSaveData.h"
#include "data/records/StageHub.h"
#include "data/tables/DungeonChart.h"
#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "screens/dialog/DialogManager.h"
#include "screens/reward/RewardIcon.h"
#include "shell/scene/MySceneManager.h"
#include "shell/sound/SoundManager.h"

void DialogDungeonInfo::OpenDialog(const DungeonChart& row) {
  if (NameText) NameText->text = LanguageManager::Ins()->SetString(row.Name);
  if (EnemyImg) EnemyImg->sprite = engine::SpriteAtlas::Get("Sprites/Characters")->GetSprite(row.AppearEnemy);
  if (RewardIcons.size() > 0 && RewardIcons[0])
    RewardIcons[0]->SetIcon(RewardType::SoulStone, row.RewardSoulStone, RewardValueShowType::CalcValue);
  if (RewardIcons.size() > 1 && RewardIcons[1])
    RewardIcons[1]->SetIcon(RewardType::EnchantStone, row.RewardEnchantStone, RewardValueShowType::CalcValue);
  if (DescText) DescText->text = LanguageManager::Ins()->SetString("desc_dungeon_info");
  if (EnterBtn) {
    int floor = 0;
    const auto [end, error] = std::from_chars(row.Id.data(), row.Id.data() + row.Id.size(), floor);
    // The whole id has to be a number: "12" passes, while "12a" stops at the "a" and fails, as do
    // an empty id and one too large for an int.
    const bool valid = error == std::errc() && end == row.Id.data() + row.Id.size();
    if (!valid) engine::Debug::LogError("DialogDungeonInfo: the floor id \"" + row.Id + "\" is not a number");
    EnterBtn->onClick.RemoveAll();
    engine::Ref<DialogDungeonInfo> self = this;
    // The number is captured by value, so the handler does not need the row after this call.
    EnterBtn->onClick.Add([self, floor, valid] {
      if (self && valid) self->EnterDungeon(floor);
    });
  }
  Show(true, false);
}

void DialogDungeonInfo::EnterDungeon(int floor) {
  StageManager* stage = StageManager::Ins();
  // The handle is static and so covers every instance of this dialog; a later main scene with a
  // new StageManager no longer matches it.
  if (enteredFrom_ && enteredFrom_.Get() == stage) return;
  StageHub* hub = StageHub::Current();
  DungeonSaveData* dungeon = hub ? hub->LiveDungeonData() : nullptr;
  if (!dungeon) {
    engine::Debug::LogWarning("DialogDungeonInfo: no live dungeon record; the dungeon stays closed");
    return;
  }
  if (dungeon->TicketCount <= 0) {
    DialogManager::Ins()->OpenCautionBar("not_enough_dungeon_ticket");
    return;
  }
  // Set after the checks, so a tap refused for want of a ticket can be repeated, and before the
  // ticket is spent, so a second tap cannot spend another.
  enteredFrom_ = stage;
  if (EnterBtn) EnterBtn->interactable = false;
  dungeon->UseTicket();
  dungeon->SetCurDungeonLv(floor);
  if (stage) stage->EnterDungeon();
  if (SoundManager* sound = SoundManager::Ins()) sound->DissolveBGMVolume(0, 0.5f);
  MySceneManager::ChangeOrLoad("Dungeon");
}
