/*
 * Keeps a slot's buttons and texts in step with its saved record and the player's gold. Init binds
 * the record, subscribes to gold changes and draws everything once. After that a gold change
 * refreshes the level-up button, while a tap on it runs LevelUp, which passes the new level to the
 * heroes and redraws. The power-up button is shown for as long as the record has entries waiting.
 */
#include "battle/Slot.h"

#include <string>

#include "battle/HeroBase.h"
#include "battle/StageManager.h"
#include "battle/ports/StageScreens.h"
#include "data/constants/ConstantData.h"
#include "data/localisation/LanguageManager.h"
#include "data/records/SlotData.h"
#include "data/tables/CsvData.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/format/ExtensionMethods.h"
#include "shell/sound/SoundManager.h"

void Slot::Init(SlotData* record) {
  TakeOwnMaterials();
  if (StageManager* stage = StageManager::Ins()) {
    // Init can run again on a live slot, as when a stage restarts; dropping the old subscription
    // first keeps it to one.
    stage->GoldChanged.RemoveOwner(this);
    stage->GoldChanged.Add(this, [this](double change) { SetLvUpBtnState(change); });
  }
  data = record;
  if (LvUpBtnText) LvUpBtnText->text = LanguageManager::Ins()->SetString("LevelUp");
  SetButtonListeners();
  if (LvObj) LvObj->SetActive(true);
  // Undoes the switch-off done by Lose.
  if (LvUpBtn) LvUpBtn->set_enabled(true);
  SetLvUpCost();
  SetLvUpBtnState();
  SetLvText();
  SetPowerUpBtn();
}

void Slot::TakeOwnMaterials() {
  if (LvUpBtn) {
    if (auto* img = LvUpBtn->GetComponent<engine::Image>()) {
      lvUpBtnMat = img->material()->Clone();
      // The button's child graphics share the clone, so one write to the grey blend changes them
      // all and leaves other slots alone.
      for (auto* graphic : LvUpBtn->GetComponentsInChildren<engine::Graphic>(true)) graphic->set_material(lvUpBtnMat);
    }
  }
  if (PowerUpBtnFrame) {
    powerUpBtnMat = PowerUpBtnFrame->material()->Clone();
    PowerUpBtnFrame->set_material(powerUpBtnMat);
  }
}

void Slot::SetButtonListeners() {
  if (LvUpBtn) {
    LvUpBtn->onClick.RemoveAll();
    LvUpBtn->onClick.Add([this] {
      if (auto* sound = SoundManager::Ins()) sound->PlaySFX("se_button_2");
      LevelUp();
      // Saves after every tap, whether or not the level was bought.
      if (StageManager* stage = StageManager::Ins()) stage->PlayerData.Save();
    });
  }
  if (PowerUpBtn) {
    PowerUpBtn->onClick.RemoveAll();
    PowerUpBtn->onClick.Add([this] {
      if (auto* sound = SoundManager::Ins()) sound->PlaySFX("se_button_2");
      if (StageScreens* screens = StageScreens::Current()) screens->OpenSlotPowerUp(data);
    });
  }
}

void Slot::LevelUp() {
  if (data && data->LevelUp()) {
    // Loops over a copy of the list, so a change to Heroes during the calls cannot upset the
    // iteration.
    for (const auto& ref : std::vector(HeroBase::Heroes)) {
      HeroBase* hero = ref.Get();
      if (hero && hero->Data && hero->Data->SlotNo == No) hero->ChangeLv(data->Lv);
    }
    // Not every level brings a power-up: the new level is queued when the chart has an entry for
    // it.
    if (CsvData::Ins()->SlotPowerUpChart.Contains(data->Lv)) {
      data->IncUpgradeStack(data->Lv);
      SetPowerUpBtn();
    }
  }
  SetLvUpBtnState();
  SetLvUpCost();
  SetLvText();
}

// The amount of the change is ignored; the state comes from the current gold, so calls with no
// argument work as well.
void Slot::SetLvUpBtnState(double) {
  StageManager* stage = StageManager::Ins();
  if (!stage || !data) return;
  // Gold equal to the cost is enough: 100 gold against a cost of 100 enables the button.
  if (stage->PlayerData.Gold >= ConstantData::GetLvUpCost(data->Lv))
    LvUpBtnEnable();
  else
    LvUpBtnDisable();
}

void Slot::SetLvUpCost() {
  if (LvUpCostText && data) LvUpCostText->text = ExtensionMethods::ToCurrencyString(ConstantData::GetLvUpCost(data->Lv));
}

void Slot::SetLvText() {
  if (LvText && data) LvText->text = std::to_string(data->Lv);
}

void Slot::SetAtk(double atk) {
  if (AtkText) AtkText->text = ExtensionMethods::ToCurrencyString(atk);
}

void Slot::SetEnchantLabel(const HeroData* hero) {
  if (!EnchantLabelObj || !hero) return;
  // A hero at enchant level 0 shows no label, which also clears what an earlier hero left in this
  // slot.
  if (hero->EnchantLv <= 0) {
    EnchantLabelObj->SetActive(false);
    return;
  }
  EnchantLabelObj->SetActive(true);
  if (EnchantLvText) EnchantLvText->text = "+" + std::to_string(hero->EnchantLv);
}

void Slot::SetPowerUpBtn() {
  // Ends the old shine before a new one starts. After Init this matters twice over, since the old
  // tween would still drive the replaced material.
  engine::Tween::Kill(ShineId());
  if (!data || data->PowerUpStackDatas.empty() || !PowerUpBtn) return;
  PowerUpBtn->set_enabled(true);
  PowerUpBtn->gameObject()->SetActive(true);
  if (!powerUpBtnMat) return;
  powerUpBtnMat->SetFloat("_ShineRotate", 0);
  // Repeats until killed through ShineId, which holds the slot number and so touches this slot's
  // shine alone.
  engine::Tween::MaterialFloat(powerUpBtnMat, "_ShineRotate", 6.28f, 1)
      ->SetEase(engine::Ease::Linear)
      ->SetLoops(-1, engine::LoopType::Incremental)
      ->SetId(ShineId());
}

void Slot::AfterPowerUp() {
  // With entries still waiting, the button stays up for the next choice.
  if (data && data->PowerUpStackDatas.empty()) ClosePowerUpBtn();
}

void Slot::ClosePowerUpBtn() {
  engine::Tween::Kill(ShineId());
  if (PowerUpBtn) PowerUpBtn->gameObject()->SetActive(false);
}

void Slot::LvUpBtnEnable() {
  if (LvUpBtn) LvUpBtn->interactable = true;
  if (lvUpBtnMat) lvUpBtnMat->SetFloat("_GreyscaleBlend", 0);
}

void Slot::LvUpBtnDisable() {
  if (LvUpBtn) LvUpBtn->interactable = false;
  if (lvUpBtnMat) lvUpBtnMat->SetFloat("_GreyscaleBlend", 1);
}

void Slot::Lose() {
  // Switched off, not only greyed: gold paid during the lose sequence must not bring it back.
  LvUpBtnDisable();
  if (LvUpBtn) LvUpBtn->set_enabled(false);
  if (LvObj) LvObj->SetActive(false);
}

void Slot::OnDisable() {
  // The subscription captures this slot, so it must not outlive it. Enabling the slot again does
  // not restore it; Init does.
  if (StageManager* stage = StageManager::Ins()) stage->GoldChanged.RemoveOwner(this);
}
