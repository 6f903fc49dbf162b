#pragma once
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "screens/dialog/DialogController.h"

namespace engine {
class Button;
class Image;
class Material;
class Text;
}  // namespace engine
class HeroChart;
class HeroData;
class HeroIcon;
class SEChart;

// One hero in detail: attack, speed, attribute, skill and collection effect, with the buttons
// that summon an unowned hero, enchant (magicite) or upgrade (soul stones) an owned one, and
// choose an undeployed one for deployment. Opened over the hero dialog; does not stop time itself.
class DialogHeroInfo : public DialogController {
 public:
  // The open dialog, for the held enchant button; cleared when it is disabled.
  static inline engine::Ref<DialogHeroInfo> _Dialog;

  engine::Ref<engine::Text> HeroName;
  engine::Ref<::HeroIcon> HeroIcon;
  engine::Ref<engine::Text> AtkTitle;
  engine::Ref<engine::Text> Atk;
  engine::Ref<engine::Text> SpdTitle;
  engine::Ref<engine::Text> Spd;
  engine::Ref<engine::Text> AttrTitle;
  engine::Ref<engine::Image> AttrIcon;
  engine::Ref<engine::Text> SkillName;
  engine::Ref<engine::Text> SkillDesc;
  engine::Ref<engine::Text> CEName;
  engine::Ref<engine::Text> CEDesc;
  engine::Ref<engine::Text> CEDesc2;
  engine::Ref<engine::Text> PurchaseBtnText;
  engine::Ref<engine::Text> PurchaseCost;
  engine::Ref<engine::Image> PurchaseCostIcon;
  engine::Ref<engine::Button> PurchaseBtn;
  engine::Ref<engine::Button> EnchantBtn;
  engine::Ref<engine::Text> EnchantBtnText;
  engine::Ref<engine::Text> EnchantCost;
  engine::Ref<engine::Text> UpgradeBtnText;
  engine::Ref<engine::Text> UpgradeCost;
  engine::Ref<engine::Button> UpgradeBtn;
  engine::Ref<engine::Text> DeployBtnText;
  engine::Ref<engine::Button> DeployBtn;

  HeroData* data = nullptr;          // not owned: lives in the player record's hero list
  const HeroChart* chart = nullptr;  // the row of the hero's grade; owned by the table registry
  std::shared_ptr<engine::Material> purchaseBtnMat;
  std::shared_ptr<engine::Material> upgradeBtnMat;
  std::shared_ptr<engine::Material> enchantBtnMat;

  void OpenDialog(HeroData* hero);
  void SetHeroInfo(HeroData* hero);
  // One enchant: the tap and every repeat of a held enchant button.
  void Enchant();
  void SetDeploy();

  void OnDisable() override;

  // The collection-effect line of a hero grade, value v and next value n.
  static std::string CEText(const SEChart& effect, int grade, double v, double n);

 private:
  void SetHero(const HeroChart& row);
  void SetStat(const HeroChart& row);
  void SetSkill(const std::string& skillId);
  void SetCE(const std::string& seId, const HeroChart& row);
  void SetButtons(HeroData* hero, const HeroChart& row);
  void Summon();
  void Upgrade(double cost);
  void RebuildLists();
};
