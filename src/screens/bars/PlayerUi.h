#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class PlayerMenu;

// The main screen's bottom bar: the buttons that open the meta screens, the Menu button with
// its fold-out menu, the notice dots on Ascension and Quest and the lock on Quest. It sets
// itself up once when it starts.
class PlayerUi : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> HeroBtn;
  engine::Ref<engine::Text> HeroBtnText;
  engine::Ref<engine::Button> RelicBtn;
  engine::Ref<engine::Text> RelicBtnText;
  engine::Ref<engine::Button> AscensionBtn;
  engine::Ref<engine::Text> AscensionBtnText;
  engine::Ref<engine::Button> QuestBtn;
  engine::Ref<engine::Text> QuestBtnText;
  engine::Ref<engine::Button> CastleBtn;
  engine::Ref<engine::Text> CastleBtnText;
  engine::Ref<engine::Button> DungeonBtn;
  engine::Ref<engine::Text> DungeonBtnText;
  engine::Ref<engine::Button> ShopBtn;
  engine::Ref<engine::Text> ShopBtnText;
  engine::Ref<engine::Button> MenuBtn;
  engine::Ref<engine::Text> MenuBtnText;
  engine::Ref<engine::Button> EquipmentBtn;
  engine::Ref<engine::Text> EquipmentBtnText;
  engine::Ref<engine::GameObject> AscensionNotify;
  engine::Ref<engine::GameObject> QuestLockObj;
  engine::Ref<engine::GameObject> QuestNotify;
  engine::Ref<PlayerMenu> Menu;
  bool isOpenMenu = false;

  void Start() override;
  void OnDestroy() override;

  // Handlers of the stage-changed event.
  void SetAscensionNotify();
  void SetQuestNotify();
  // Also called after an ascension.
  void SetQuestBtn();
  void OpenMenu();
  void CloseMenu();
  // The Dungeon button: the dungeon list from a top stage above the opening stage, otherwise a
  // caution.
  void OnDungeon();
};
