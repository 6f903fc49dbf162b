#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class HeroData;
class SlotData;
namespace engine {
class Button;
class GameObject;
class Image;
class Material;
class Text;
}  // namespace engine

// One of the five wall slots on screen, bound to its saved record. The level belongs to the
// slot: the hero deployed in it takes the slot's level, and levelling the slot levels the hero.
// The slot shows the level, the next level's gold cost, its hero's attack and enchant level,
// and the power-up button while a power-up level is pending.
class Slot : public engine::Behaviour {
 public:
  int No = 0;  // 1..5, set by the stage manager before Init
  engine::Ref<engine::Button> LvUpBtn;
  engine::Ref<engine::Image> GoldIconImg;
  engine::Ref<engine::GameObject> LvObj;
  engine::Ref<engine::Text> LvText;
  engine::Ref<engine::Text> LvUpBtnText;
  engine::Ref<engine::Text> LvUpCostText;
  engine::Ref<engine::GameObject> EnchantLabelObj;
  engine::Ref<engine::Text> EnchantLvText;
  engine::Ref<engine::Text> AtkText;
  engine::Ref<engine::Button> PowerUpBtn;
  engine::Ref<engine::Image> PowerUpBtnFrame;
  std::shared_ptr<engine::Material> lvUpBtnMat;
  std::shared_ptr<engine::Material> powerUpBtnMat;
  SlotData* data = nullptr;  // not owned: lives in the player record's slot list

  void Init(SlotData* record);
  // Pays the next level in gold when the player has it; the slot's heroes take the new level
  // and a power-up level is queued. The button state and texts are refreshed in every case.
  void LevelUp();
  void SetLvUpBtnState(double goldChange = 0);
  void SetLvUpCost();
  void SetLvText();
  void SetAtk(double atk);
  void SetEnchantLabel(const HeroData* hero);
  void SetPowerUpBtn();
  void AfterPowerUp();
  void ClosePowerUpBtn();
  void LvUpBtnEnable();
  void LvUpBtnDisable();
  void Lose();

  void OnDisable() override;

 private:
  std::string ShineId() const { return "SF" + std::to_string(No); }
  void TakeOwnMaterials();
  void SetButtonListeners();
};
