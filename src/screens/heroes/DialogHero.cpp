/*
 * Fills the hero list and the deploy strip from the live player record and moves both in and out
 * of deploy mode. OpenDialog builds the portraits and cells, then registers the dialog in
 * _DialogHero and shows it. While it is registered, the detail dialog reaches it there to rebuild
 * the lists or to start deploy mode.
 */
#include "screens/heroes/DialogHero.h"

#include "data/localisation/LanguageManager.h"
#include "data/records/PlayerData.h"
#include "data/records/StageHub.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "screens/dialog/DialogManager.h"
#include "screens/heroes/DeploySlot.h"
#include "screens/heroes/HeroIcon.h"

namespace {
constexpr const char* kHeroIcon = "Prefabs/Icons/HeroIcon";

PlayerData* LivePlayer() {
  StageHub* hub = StageHub::Current();
  return hub ? hub->LivePlayerData() : nullptr;
}
}  // namespace

void DialogHero::OpenDialog() {
  if (TitleText) TitleText->text = LanguageManager::Ins()->SetString("title_dialog_hero");
  SetHeroes();
  SetDeploySlots();
  _DialogHero = this;
  Show(true, true);
}

void DialogHero::SetHeroes() {
  // The old portraits go first, so a call after a summon or upgrade replaces the list instead of
  // adding to it.
  for (const auto& icon : HeroIcons)
    if (icon) engine::Destroy(icon->gameObject());
  HeroIcons.clear();
  PlayerData* player = LivePlayer();
  if (!player || !HeroIconsTrf) return;
  engine::Ref<DialogHero> self = this;
  for (const auto& hero : player->Heroes) {
    engine::GameObject* go = engine::Resources::Instantiate(kHeroIcon, HeroIconsTrf.Get());
    HeroIcon* icon = go ? go->GetComponent<HeroIcon>() : nullptr;
    if (!icon) continue;
    icon->Setup(hero.get(), [self](HeroData* h) {
      if (self) self->OpenHeroInfo(h);
    });
    HeroIcons.push_back(icon);
  }
}

void DialogHero::SetDeploySlots() {
  PlayerData* player = LivePlayer();
  if (!player) return;
  for (size_t i = 0; i < DeploySlots.size(); ++i) {
    const int slotNo = static_cast<int>(i) + 1;
    HeroData* hero = nullptr;
    // Cell 0 looks for SlotNo 1. A slot without a hero passes null on, and if two heroes had the
    // same number the later one would win.
    for (const auto& h : player->Heroes)
      if (h->SlotNo == slotNo) hero = h.get();
    if (DeploySlots[i]) DeploySlots[i]->SetSlot(hero, slotNo);
  }
}

void DialogHero::SetDeployState(HeroData* hero) {
  if (!hero) return;
  for (const auto& cell : DeploySlots)
    if (cell) cell->SetDeployState(hero);
  for (const auto& icon : HeroIcons) {
    if (!icon) continue;
    // The chosen hero keeps its colours and gains the frame, the others turn grey, and no portrait
    // takes taps until EndDeployState.
    if (icon->Data && icon->Data->Id == hero->Id) {
      icon->ShowSelectedFrame();
      icon->DiasbleBtns(true);
    } else {
      icon->DiasbleBtns(false);
    }
  }
}

void DialogHero::EndDeployState() {
  for (const auto& cell : DeploySlots)
    if (cell) cell->EndDeployState();
  for (const auto& icon : HeroIcons) {
    if (!icon) continue;
    icon->CloseSelectedFrame();
    icon->EnableBtns();
  }
}

void DialogHero::OpenHeroInfo(HeroData* hero) { DialogManager::Ins()->OpenHeroInfo(hero); }

void DialogHero::OnDisable() {
  // Another dialog may have registered since, and its reference must stay.
  if (_DialogHero.Get() == this) _DialogHero.Reset();
}
