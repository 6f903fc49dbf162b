/*
 * Draws one equipment record into a cell and wires its tap. Setup is the way in: it stores the
 * record, replaces the tap handler, fills the parts and adds the cell to the shared Icons list.
 * SetIcon reads the stored record, so it does nothing until Setup has been given one.
 */
#include "screens/equipment/EquipmentIcon.h"

#include <algorithm>

#include "data/localisation/LanguageManager.h"
#include "data/records/EquipmentSaveData.h"
#include "data/tables/CsvData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"

void EquipmentIcon::Setup(EquipmentData* record, std::function<void(EquipmentData*)> action) {
  data = record;
  if (Btn) {
    Btn->onClick.RemoveAll();
    if (action) Btn->onClick.Add([action, record] { action(record); });
  }
  // With a null record the tap handler has already been replaced, but the pictures and texts stay
  // as they were.
  if (!data) return;
  SetCount(*data);
  SetLock(*data);
  SetEquip(*data);
  SetIcon();
  // Drops the entries whose icon is gone, so they do not pile up. A living icon set up twice is
  // listed twice, so code that walks the list must accept duplicates.
  std::erase_if(Icons, [](const engine::Ref<EquipmentIcon>& icon) { return !icon; });
  Icons.emplace_back(this);
}

void EquipmentIcon::SetCount(const EquipmentData& record) {
  // The bar is full at 5 copies, the count a fusion asks for: 3 copies fill 0.6, and 8 fill it
  // completely while the text reads "8 / 5".
  if (CountFill) CountFill->fillAmount = record.Count < 5 ? static_cast<float>(record.Count) / 5.0f : 1.0f;
  if (CountText) CountText->text = std::to_string(record.Count) + " / 5";
}

void EquipmentIcon::SetLock(const EquipmentData& record) {
  if (LockObj) LockObj->SetActive(!record.isOpen);
}

void EquipmentIcon::SetEquip(const EquipmentData& record) {
  if (EquipObj) EquipObj->SetActive(record.isEquip);
}

void EquipmentIcon::SetIcon() {
  if (!data) return;
  const EquipmentChart& row = CsvData::Ins()->EquipmentChart.Get(data->Id);
  auto* atlas = engine::SpriteAtlas::Get("Sprites/Icons");
  const std::string grade = std::to_string(row.Grade);
  if (Bg) Bg->sprite = atlas->GetSprite("Equipment_Bg_" + grade);
  if (Frame) Frame->sprite = atlas->GetSprite("Equipment_Frame_" + grade);
  if (Image) Image->sprite = atlas->GetSprite(row.Icon);
  if (EnchantLvText) {
    EnchantLvText->text = "+" + std::to_string(data->EnchantLv);
    EnchantLvText->gameObject()->SetActive(data->isOpen);
  }
  if (LvText) {
    LvText->text = std::to_string(row.Level) + LanguageManager::Ins()->SetString("EquipmentLv");
    LvText->gameObject()->SetActive(data->isOpen);
  }
}
