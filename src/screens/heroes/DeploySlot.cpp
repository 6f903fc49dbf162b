/*
 * Shows one deployment slot and lets the player put a hero into it. SetSlot fills the slot and
 * adds it to the shared Slots list. SetDeployState then shows the arrow and the button, whose tap
 * leads to Deploy. Deploy passes the hero and the slot number to the stage, redraws the icon and
 * tells the hero dialog to end the deploy state; EndDeployState hides the arrow and button again.
 */
#include "screens/heroes/DeploySlot.h"

#include <algorithm>

#include "battle/StageManager.h"
#include "combat/status/SEManager.h"
#include "data/records/PlayerRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/dialog/DialogManager.h"
#include "screens/heroes/DialogHero.h"
#include "screens/heroes/HeroIcon.h"
#include "shell/sound/SoundManager.h"

std::string DeploySlot::ArrowTweenId() const { return "DeployArrow" + (data ? data->Id : std::string()); }

void DeploySlot::SetSlot(HeroData* hero, int slotNo) {
  data = hero;
  SlotNo = slotNo;
  engine::Ref<DeploySlot> self = this;
  if (HeroIcon) HeroIcon->Setup(hero, [self](HeroData* h) {
    if (self) self->OpenHeroInfo(h);
  });
  if (SlotNoText) SlotNoText->text = std::to_string(slotNo);
  if (Arrow) Arrow->SetActive(false);
  if (Btn) Btn->gameObject()->SetActive(false);
  Slots.push_back(this);
}

void DeploySlot::OpenHeroInfo(HeroData* hero) {
  // While a hero is being placed, a tap on the icon must not open the information of the hero
  // already there.
  if (isDeploying || !hero) return;
  DialogManager::Ins()->OpenHeroInfo(hero);
}

void DeploySlot::SetDeployState(HeroData* hero) {
  isDeploying = true;
  if (Btn) Btn->gameObject()->SetActive(true);
  OpenArrow();
  if (!Btn) return;
  // Each deploy state brings its own hero; a handler left from an earlier one would deploy that
  // hero on the same tap.
  Btn->onClick.RemoveAll();
  Btn->onClick.Add([self = engine::Ref<DeploySlot>(this), hero] {
    if (auto* sound = SoundManager::Ins()) sound->PlaySFX("se_button_2");
    if (self) self->Deploy(hero);
  });
}

void DeploySlot::OpenArrow() {
  if (!Arrow) return;
  Arrow->SetActive(true);
  // Ends an earlier run first, so opening the arrow twice does not leave two endless tweens moving
  // it.
  engine::Tween::Kill(ArrowTweenId());
  // Real time: the hero dialog stops the game's time while it is open.
  engine::Tween::MoveY(Arrow->transform(), Arrow->transform()->position().y - 1, 0.5f)
      ->SetEase(engine::Ease::Linear)
      ->SetLoops(-1, engine::LoopType::Yoyo)
      ->SetUpdate(true)
      ->SetId(ArrowTweenId());
}

void DeploySlot::Deploy(HeroData* hero) {
  StageManager* stage = StageManager::Ins();
  if (!stage || !hero) return;
  stage->DeployHero(hero, SlotNo);
  engine::Ref<DeploySlot> self = this;
  if (HeroIcon) HeroIcon->Setup(hero, [self](HeroData* h) {
    if (self) self->OpenHeroInfo(h);
  });
  if (DialogHero* dialog = DialogHero::_DialogHero.Get()) dialog->EndDeployState();
  // Runs after the stage has taken the hero, so the effects are applied to the new line-up.
  if (SEManager* se = SEManager::Ins()) se->Apply();
}

void DeploySlot::EndDeployState() {
  isDeploying = false;
  engine::Tween::Kill(ArrowTweenId());
  if (Arrow) Arrow->SetActive(false);
  if (Btn) Btn->gameObject()->SetActive(false);
}

void DeploySlot::OnDisable() {
  // The arrow's tween loops without end, so it has to be stopped here in case the slot is disabled
  // in the middle of a deploy.
  engine::Tween::Kill(ArrowTweenId());
  // Removes every entry of this slot, however often SetSlot added it, along with entries whose
  // slot is gone.
  std::erase_if(Slots, [this](const engine::Ref<DeploySlot>& s) { return !s || s.Get() == this; });
}
