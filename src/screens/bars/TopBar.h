#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine
class AutoLvUpBtn;
class PlayerData;

// The main screen's top bar: the three currency amounts, the stage label, the timers of the
// three player buffs and the automatic level-up switch. The amounts always show the stored
// balances; the change events only say when to read them again.
class TopBar : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> GoldTrf;
  engine::Ref<engine::RectTransform> MagiciteTrf;
  engine::Ref<engine::RectTransform> SoulStoneTrf;
  engine::Ref<engine::Text> GoldText;
  engine::Ref<engine::Text> MagiciteText;
  engine::Ref<engine::Text> SoulStoneText;
  engine::Ref<engine::Text> StageText;
  engine::Ref<engine::GameObject> GameSpeedBuffObj;
  engine::Ref<engine::Text> GameSpeedTimeText;
  engine::Ref<engine::GameObject> GainGoldBuffObj;
  engine::Ref<engine::Text> GainGoldTimeText;
  engine::Ref<engine::GameObject> AutoUseSkillBuffObj;
  engine::Ref<engine::Text> AutoUseSkillTimeText;
  engine::Ref<::AutoLvUpBtn> AutoLvUpBtn;
  // Set once a status effect grants automatic level-up; the switch shows from then on.
  bool IsOnAutoLvUp = false;

  // At each stage load and restart: subscribes to the currency and buff events (once, however
  // often it runs) and shows the balances.
  void Setup();
  // Handlers of the currency events; the amount of the change is not used.
  void SetGoldText(double value);
  void SetSoulStoneText(double value);
  void SetMagiciteText(double value);
  void SetStageText(int stageNo);
  // Handlers of the buff events, with the seconds left.
  void SetGameSpeed(double leftTime);
  void SetGainGold(double leftTime);
  void SetAutoUseSkill(double leftTime);
  void SetAutoLvUpBtn();

  // The buff timer's label: whole minutes rounded up below an hour ("1M" .. "60M"), else hours
  // and two-digit minutes ("1H 01M").
  static std::string BuffTimeLabel(double leftTime);

  void OnDisable() override;

 private:
  static void SetBuffTimer(const engine::Ref<engine::GameObject>& obj, const engine::Ref<engine::Text>& label,
                           double leftTime);
  static PlayerData* LivePlayer();
  void Unsubscribe();
};
