#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

class HeroBase;
class HeroData;
namespace engine {
class Button;
class GameObject;
class Image;
class Material;
class Text;
}  // namespace engine

// A deployed hero's portrait: picture, frame and background by attribute, one star per grade,
// the skill's cool-time fill and ready text; a tap on the portrait uses the skill.
class HeroUi : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> IconBtn;
  engine::Ref<engine::Image> IconFrame;
  engine::Ref<engine::Image> IconImg;
  engine::Ref<engine::Image> IconBg;
  engine::Ref<engine::Image> SkillCoolTimeFrame;
  std::vector<engine::Ref<engine::GameObject>> Stars;
  engine::Ref<HeroBase> me;
  engine::Ref<engine::Text> SkillReadyText;
  bool skillReady = false;
  std::shared_ptr<engine::Material> mat;  // the background's own material; "_FadeAmount" fades it

  void SetUp(HeroData* record);
  // Cool-time progress 0..1; shows the ready text when it reaches 1.
  void SetCoolTimeFrame(float v);
  void ShowSkillReadyText();
  void CloseSkillReadyText();
  // The hero's end on a lost stage: button off, portrait fading out over 2 s.
  engine::Routine Die();

 private:
  std::string ReadyTextId() const;
};
