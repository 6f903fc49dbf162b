#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Material;
class Text;
}  // namespace engine
class HeroChart;
class HeroData;

// The portrait button of one hero: picture, attribute frame and background, grade stars, enchant
// label, grey with a lock when not owned, a shining frame when selected. A tap plays the button
// sound and runs the action it was set up with.
class HeroIcon : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> Btn;
  engine::Ref<engine::Image> IconBg;
  engine::Ref<engine::Image> IconImg;
  engine::Ref<engine::Image> IconFrame;
  engine::Ref<engine::GameObject> LockIcon;
  std::vector<engine::Ref<engine::GameObject>> Stars;
  engine::Ref<engine::GameObject> SelectedFrame;
  engine::Ref<engine::GameObject> EnchantLabelObj;
  engine::Ref<engine::Text> EnchantLvText;
  HeroData* Data = nullptr;  // a record of the live player record's hero list
  std::shared_ptr<engine::Material> selectedFrameMat;
  std::shared_ptr<engine::Material> iconImgMat;
  // Kept by the quest-dispatch dialog: the hero sits in one of its slots.
  bool Dispatched = false;

  void Setup(HeroData* data, std::function<void(HeroData*)> action);
  // The action receives this portrait and the hero (the second argument is not used).
  void Setup(HeroData* data, HeroIcon* icon, std::function<void(HeroIcon*, HeroData*)> action);
  void SetShader();
  void SetIcon(const HeroChart& chart, const HeroData& data);
  void SetStars(int grade);
  void SetLock(bool isOpen);
  void IconGreyScale(bool on);
  void ShowSelectedFrame();
  void CloseSelectedFrame();
  // Disables the button; greys the portrait too unless lockPanelOff (the chosen hero of deploy mode).
  void DiasbleBtns(bool lockPanelOff);
  void EnableBtns();

  void OnDisable() override;

 private:
  void SetupCommon(HeroData* data);
  std::string ShineTweenId() const;
};
