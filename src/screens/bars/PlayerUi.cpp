/*
 * Labels and wires the bottom bar and keeps its notice dots in step with the player record. Start
 * subscribes to StageChanged with this bar as owner, and OnDestroy drops those handlers again. A
 * tap opens a dialog directly, goes through a check of the record first (Dungeon, Quest) or
 * toggles the fold-out menu by way of isOpenMenu. Most checks read the record when they run, but
 * the Quest lock is fixed when its button is wired.
 */
#include "screens/bars/PlayerUi.h"

#include <algorithm>
#include <functional>
#include <string>

#include "data/constants/ConstantData.h"
#include "data/localisation/LanguageManager.h"
#include "data/records/PlayerData.h"
#include "data/records/StageHub.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/bars/PlayerMenu.h"
#include "screens/dialog/DialogManager.h"
#include "shell/sound/SoundManager.h"

namespace {
// Null when there is no hub or no live record. Callers choose their own fallback: the dungeon
// stays closed, Quest counts as unlocked and the dots keep their state.
PlayerData* LivePlayer() {
  auto* hub = StageHub::Current();
  PlayerData* player = hub ? hub->LivePlayerData() : nullptr;
  if (!player) engine::Debug::LogWarning("PlayerUi: no live player record");
  return player;
}

// Labels the button with the key's text and makes its only listener play the button sound and
// then act.
void Wire(const engine::Ref<engine::Button>& btn, const engine::Ref<engine::Text>& label, const char* key,
          std::function<void()> action) {
  if (label) label->text = LanguageManager::Ins()->SetString(key);
  if (!btn) return;
  btn->onClick.RemoveAll();
  btn->onClick.Add([action = std::move(action)] {
    if (auto* sound = SoundManager::Ins()) sound->PlaySFX("se_button_2");
    action();
  });
}
}  // namespace

void PlayerUi::Start() {
  Wire(HeroBtn, HeroBtnText, "Hero", [] { DialogManager::Ins()->OpenHero(); });
  Wire(RelicBtn, RelicBtnText, "Relic", [] { DialogManager::Ins()->OpenRelic(); });
  Wire(CastleBtn, CastleBtnText, "Castle", [] { DialogManager::Ins()->OpenCastle(); });
  Wire(AscensionBtn, AscensionBtnText, "Ascension", [] { DialogManager::Ins()->OpenAscension(); });

  if (StageHub* hub = StageHub::Current()) {
    // Both handlers share one owner, so a single RemoveOwner clears the pair and a second Start
    // cannot double them.
    hub->StageChanged.RemoveOwner(this);
    hub->StageChanged.Add(this, [this] { SetAscensionNotify(); });
    hub->StageChanged.Add(this, [this] { SetQuestNotify(); });
  } else {
    engine::Debug::LogWarning("PlayerUi: no stage hub to follow");
  }
  SetAscensionNotify();
  SetQuestBtn();

  // The Dungeon and Menu listeners need this bar, so they capture a Ref and do nothing once it is
  // gone; the others only look up the dialog manager at the tap.
  const engine::Ref<PlayerUi> self(this);
  Wire(DungeonBtn, DungeonBtnText, "Dungeon", [self] {
    if (self) self->OnDungeon();
  });
  Wire(ShopBtn, ShopBtnText, "Shop", [] { DialogManager::Ins()->OpenShop(); });
  Wire(EquipmentBtn, EquipmentBtnText, "Equipment", [] { DialogManager::Ins()->OpenEquipment(); });
  Wire(MenuBtn, MenuBtnText, "Menu", [self] {
    if (!self) return;
    if (self->isOpenMenu)
      self->CloseMenu();
    else
      self->OpenMenu();
  });
}

void PlayerUi::OnDestroy() {
  // The stage manager may already be gone when the scene is torn down.
  if (StageHub* hub = StageHub::Current()) hub->StageChanged.RemoveOwner(this);
}

void PlayerUi::OnDungeon() {
  PlayerData* player = LivePlayer();
  // Strictly above: if the opening stage were 50, a top stage of 50 would still get the caution
  // and 51 would open the list.
  if (player && player->TopStage > ConstantData::DungeonOpenStage)
    DialogManager::Ins()->OpenDungeon();
  else
    DialogManager::Ins()->OpenCautionBar("notice_dungeon_closed");
}

void PlayerUi::SetAscensionNotify() {
  PlayerData* player = LivePlayer();
  // Tests the current Stage, not TopStage, so the dot goes out again when the stage falls below
  // the threshold.
  if (player && AscensionNotify) AscensionNotify->SetActive(player->Stage >= ConstantData::PossibleAscensionStage);
}

void PlayerUi::SetQuestBtn() {
  if (QuestBtnText) QuestBtnText->text = LanguageManager::Ins()->SetString("Quest");
  if (!QuestBtn) return;
  QuestBtn->onClick.RemoveAll();
  PlayerData* player = LivePlayer();
  // The listener captures this value, so a later change of AscensionCount has no effect on the
  // lock or the tap until SetQuestBtn runs again.
  const bool locked = player && player->AscensionCount < ConstantData::OpenQuestAscensionCount;
  if (QuestLockObj) QuestLockObj->SetActive(locked);
  QuestBtn->onClick.Add([locked] {
    if (auto* sound = SoundManager::Ins()) sound->PlaySFX("se_button_2");
    if (locked)
      DialogManager::Ins()->OpenCautionBar("desc_locked_quest");
    else
      DialogManager::Ins()->OpenQuest();
  });
}

void PlayerUi::SetQuestNotify() {
  PlayerData* player = LivePlayer();
  if (!player) return;
  player->CheckAllQuestComplete();
  // One completed quest is enough to light the dot; null entries are skipped.
  const bool any =
      std::any_of(player->Quests.begin(), player->Quests.end(), [](const auto& q) { return q && q->IsComplete; });
  if (QuestNotify) QuestNotify->SetActive(any);
}

void PlayerUi::OpenMenu() {
  // Set even without a Menu object, because the Menu button reads this flag to choose between
  // opening and closing.
  isOpenMenu = true;
  if (Menu) Menu->Open();
}

void PlayerUi::CloseMenu() {
  isOpenMenu = false;
  if (Menu) Menu->Close();
}
