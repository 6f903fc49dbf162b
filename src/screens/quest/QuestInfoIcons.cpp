/*
 * Fills and empties the hero slots of the dispatch dialog and draws its attribute and grade
 * requirements. SetHeroIcon places a portrait and reports the hero to the open DialogQuestInfo; a
 * tap on that portrait comes back to Undispatch, which empties the slot and reports the removal.
 * Slots reach the dialog through DialogQuestInfo::QuestInfo and skip those calls when it is empty.
 */
#include "screens/quest/QuestInfoIcons.h"

#include <string>

#include "data/csv/EnumName.h"
#include "data/records/PlayerRecords.h"
#include "data/tables/QuestChart.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "screens/heroes/HeroIcon.h"
#include "screens/quest/DialogQuestInfo.h"

void DispatchEmptyIcon::SetIcon() {
  isOpen = true;
  Data = nullptr;
  // Drops the reference without destroying the portrait object; Clear is the method that destroys
  // it.
  icon.Reset();
}

void DispatchEmptyIcon::SetHeroIcon(HeroData* data) {
  Data = data;
  auto* go = engine::Resources::Instantiate("Prefabs/Icons/HeroIcon", transform());
  HeroIcon* portrait = go ? go->GetComponent<HeroIcon>() : nullptr;
  if (portrait) {
    icon = portrait;
    engine::Ref<DispatchEmptyIcon> self = this;
    portrait->Setup(data, portrait, [self](HeroIcon* tapped, HeroData* hero) {
      if (self) self->Undispatch(tapped, hero);
    });
  }
  if (DialogQuestInfo* dialog = DialogQuestInfo::QuestInfo.Get()) dialog->AddDispatchHero(data);
}

void DispatchEmptyIcon::Clear() {
  Data = nullptr;
  if (icon) engine::Destroy(icon->gameObject());
  icon.Reset();
}

// Takes the hero out whether or not the dialog is locked, and leaves the marks in the hero list
// alone.
void DispatchEmptyIcon::Undispatch(HeroData* data) {
  Clear();
  if (DialogQuestInfo* dialog = DialogQuestInfo::QuestInfo.Get()) dialog->RemoveDispatchHero(data);
}

void DispatchEmptyIcon::Undispatch(HeroIcon*, HeroData* data) {
  DialogQuestInfo* dialog = DialogQuestInfo::QuestInfo.Get();
  if (dialog && dialog->IsLocked()) return;
  // Must run before Clear, which nulls Data: the entry to ungrey is found by the Id of the hero in
  // this slot.
  if (dialog && Data)
    for (const auto& ref : dialog->HeroIcons)
      if (HeroIcon* listed = ref.Get(); listed && listed->Data && listed->Data->Id == Data->Id) {
        listed->IconGreyScale(false);
        listed->Dispatched = false;
      }
  Clear();
  if (dialog) dialog->RemoveDispatchHero(data);
}

void QuestInfoAttrIcon::SetIcon(::Attr attr) {
  if (AttrImg) AttrImg->sprite = engine::SpriteAtlas::Get("Sprites/Icons")->GetSprite(std::string(EnumName(attr)));
  Attr = attr;
  Check(false);
}

void QuestInfoAttrIcon::Check(bool isCheck) {
  if (CheckObj) CheckObj->SetActive(isCheck);
}

void QuestInfoGradeIcon::Init(const QuestChart& chart) {
  if (GradeText) GradeText->text = std::to_string(chart.NeedGrade);
  // Starts the count at zero, so a need of 3 heroes shows as "0/3".
  SetCountText(0, chart.NeedGradeCount);
}

void QuestInfoGradeIcon::SetCountText(int count, int maxCount) {
  if (CountText) CountText->text = std::to_string(count) + "/" + std::to_string(maxCount);
}
