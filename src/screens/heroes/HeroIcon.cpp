/*
 * Draws one hero's portrait and handles its tap, its greying and its selection shine. Both Setup
 * forms replace the tap listener and then share SetupCommon, which clones the materials, stores
 * the hero and sets picture, stars and lock. Greying and shine write to those clones, so they have
 * no effect on the materials before SetShader has run.
 */
#include "screens/heroes/HeroIcon.h"

#include "battle/HeroStat.h"
#include "data/csv/EnumName.h"
#include "data/records/PlayerRecords.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "shell/sound/SoundManager.h"

namespace {
constexpr const char* kCharacters = "Sprites/Characters";

void PlayButton() {
  if (auto* sound = SoundManager::Ins()) sound->PlaySFX("se_button_2");
}
}  // namespace

// The id is made from the current hero, so a running shine can be found again only while Data
// still names that hero.
std::string HeroIcon::ShineTweenId() const { return "SF" + (Data ? Data->Id : std::string()); }

void HeroIcon::SetShader() {
  if (SelectedFrame) {
    if (auto* img = SelectedFrame->GetComponent<engine::Image>()) {
      // A private copy, so that one portrait's shine or grey does not spread to others using the
      // same material.
      selectedFrameMat = img->material()->Clone();
      selectedFrameMat->SetFloat("_ShineGlow", 0);
      img->set_material(selectedFrameMat);
    }
  }
  if (IconImg) {
    iconImgMat = IconImg->material()->Clone();
    iconImgMat->SetFloat("_GreyscaleBlend", 0);
    IconImg->set_material(iconImgMat);
  }
}

void HeroIcon::SetupCommon(HeroData* data) {
  // Comes first because SetLock below greys through the cloned material.
  SetShader();
  Data = data;
  if (!data) return;
  const HeroChart* chart = HeroStat::FindChart(data->Id, data->Grade);
  // Without a table row the picture and stars stay as they were, but the lock is still set.
  if (chart) {
    SetIcon(*chart, *data);
    SetStars(chart->Grade);
  }
  SetLock(data->IsOwn);
}

void HeroIcon::Setup(HeroData* data, std::function<void(HeroData*)> action) {
  if (Btn) {
    Btn->onClick.RemoveAll();
    engine::Ref<HeroIcon> self = this;
    Btn->onClick.Add([self, action] {
      PlayButton();
      // The hero is read at the time of the tap. With a null action, as in the detail dialog, the
      // tap only plays the sound.
      if (self && action) action(self->Data);
    });
  }
  SetupCommon(data);
}

void HeroIcon::Setup(HeroData* data, HeroIcon*, std::function<void(HeroIcon*, HeroData*)> action) {
  if (Btn) {
    Btn->onClick.RemoveAll();
    engine::Ref<HeroIcon> self = this;
    Btn->onClick.Add([self, action] {
      PlayButton();
      if (self && action) action(self.Get(), self->Data);
    });
  }
  SetupCommon(data);
}

void HeroIcon::SetIcon(const HeroChart& chart, const HeroData& data) {
  auto* atlas = engine::SpriteAtlas::Get(kCharacters);
  const std::string attr(EnumName(chart.Attr));
  if (IconImg) IconImg->sprite = atlas->GetSprite(chart.Model);
  if (IconFrame) IconFrame->sprite = atlas->GetSprite("Frame_Circle_" + attr);
  if (IconBg) IconBg->sprite = atlas->GetSprite("Bg_Circle_" + attr);
  // Level 0 hides the label; level 3 shows it as +3.
  if (EnchantLabelObj) EnchantLabelObj->SetActive(data.EnchantLv > 0);
  if (EnchantLvText && data.EnchantLv > 0) EnchantLvText->text = "+" + std::to_string(data.EnchantLv);
}

void HeroIcon::SetStars(int grade) {
  // Grade 3 lights the stars at index 0, 1 and 2 and switches off the rest.
  for (size_t i = 0; i < Stars.size(); ++i)
    if (Stars[i]) Stars[i]->SetActive(static_cast<int>(i) < grade);
}

void HeroIcon::SetLock(bool isOpen) {
  IconGreyScale(!isOpen);
  if (LockIcon) LockIcon->SetActive(!isOpen);
}

void HeroIcon::IconGreyScale(bool on) {
  if (iconImgMat) iconImgMat->SetFloat("_GreyscaleBlend", on ? 1.0f : 0.0f);
}

void HeroIcon::ShowSelectedFrame() {
  if (!SelectedFrame) return;
  SelectedFrame->SetActive(true);
  if (!selectedFrameMat) return;
  selectedFrameMat->SetFloat("_ShineGlow", 1);
  // The tween loops without end (-1) and runs until CloseSelectedFrame or OnDisable kills it by
  // its id.
  engine::Tween::MaterialFloat(selectedFrameMat, "_ShineRotate", 6.28f, 1)
      ->SetEase(engine::Ease::Linear)
      ->SetLoops(-1, engine::LoopType::Incremental)
      ->SetUpdate(true)
      ->SetId(ShineTweenId());
}

void HeroIcon::CloseSelectedFrame() {
  engine::Tween::Kill(ShineTweenId());
  if (selectedFrameMat) selectedFrameMat->SetFloat("_ShineGlow", 0);
  if (SelectedFrame) SelectedFrame->SetActive(false);
}

void HeroIcon::DiasbleBtns(bool lockPanelOff) {
  if (!lockPanelOff) IconGreyScale(true);
  if (Btn) Btn->interactable = false;
}

void HeroIcon::EnableBtns() {
  // A hero not owned stays grey, since that is its locked look.
  if (Data && Data->IsOwn) IconGreyScale(false);
  if (Btn) Btn->interactable = true;
}

void HeroIcon::OnDisable() { engine::Tween::Kill(ShineTweenId()); }
