#pragma once
#include "data/tables/TableEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class HeroData;
class HeroIcon;
class QuestChart;

// A hero slot of the dispatch dialog. Only the slots of the open quest (one per required
// attribute) take a hero; a tap on the hero in it takes the hero out again.
class DispatchEmptyIcon : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> Btn;
  HeroData* Data = nullptr;
  bool isOpen = false;
  engine::Ref<HeroIcon> icon;

  void SetIcon();
  void SetHeroIcon(HeroData* data);
  void Undispatch(HeroData* data);
  void Undispatch(HeroIcon* tapped, HeroData* data);

 private:
  void Clear();
};

// One attribute requirement of the dispatch dialog, checked when a placed hero meets it.
class QuestInfoAttrIcon : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> AttrImg;
  engine::Ref<engine::GameObject> CheckObj;
  ::Attr Attr = ::Attr::None;

  void SetIcon(::Attr attr);
  void Check(bool isCheck);
};

// The grade requirement of the dispatch dialog: the lowest grade and how many placed heroes
// reach it.
class QuestInfoGradeIcon : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> GradeText;
  engine::Ref<engine::Text> CountText;

  void Init(const QuestChart& chart);
  void SetCountText(int count, int maxCount);
};
