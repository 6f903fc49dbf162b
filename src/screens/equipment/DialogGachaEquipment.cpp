/*
 * Reveals the drawn items one by one in a coroutine that OpenDialog starts. SetIcons looks up each
 * id in the equipment table and hands the row to a cell, which runs its own animation.
 */
#include "screens/equipment/DialogGachaEquipment.h"

#include "data/localisation/LanguageManager.h"
#include "data/tables/CsvData.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/equipment/EquipmentRewardIcon.h"

void DialogGachaEquipment::OpenDialog(const std::vector<std::string>& ids) {
  auto* lang = LanguageManager::Ins();
  if (Gacha15BtnText) Gacha15BtnText->text = lang->SetString("Gacha15");
  if (Gacha35BtnText) Gacha35BtnText->text = lang->SetString("Gacha35");
  for (auto* btn : {Gacha15Btn.Get(), Gacha35Btn.Get()}) {
    if (!btn) continue;
    btn->onClick.RemoveAll();
    btn->onClick.Add([] {});
  }
  StartCoroutine(SetIcons(ids));
  Show(false, false);
}

// The ids are taken by value because the coroutine goes on after OpenDialog returns, when a
// reference to the caller's list could dangle.
engine::Routine DialogGachaEquipment::SetIcons(std::vector<std::string> ids) {
  if (CloseBtn) CloseBtn->gameObject()->SetActive(false);
  // Without this, a draw of 15 after one of 35 would still show the earlier cells.
  for (auto& icon : Icons)
    if (icon) icon->gameObject()->SetActive(false);
  if (ids.size() > Icons.size())
    engine::Debug::LogError("DialogGachaEquipment: " + std::to_string(ids.size()) + " items drawn, " +
                            std::to_string(Icons.size()) + " cells to show them");
  const auto& table = CsvData::Ins()->EquipmentChart;
  for (size_t i = 0; i < ids.size() && i < Icons.size(); ++i) {
    if (!Icons[i]) continue;
    Icons[i]->gameObject()->SetActive(true);
    Icons[i]->SetIcon(table.Get(ids[i]));
    // The wait follows the last cell too, so 35 shown items bring the close button after about 3.5
    // s.
    co_await engine::WaitForSeconds{0.1f};
  }
  if (CloseBtn) CloseBtn->gameObject()->SetActive(true);
}
