#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "data/tables/TableEnums.h"
#include "engine/core/Object.h"
#include "screens/dialog/DialogController.h"

namespace engine {
class Button;
class GameObject;
class Material;
class Text;
}  // namespace engine
class AttackData;
class PowerUpBar;
class SlotData;

// The offers of a wall slot's next power-up: buy one, or pay soul stones for other offers. The
// offers are kept in the slot's record until one is bought. Stops time while open.
class DialogSlotPowerUp : public DialogController {
 public:
  // The open dialog, for the bars; cleared when a dialog of this kind is disabled.
  static inline engine::Ref<DialogSlotPowerUp> _Dialog;

  engine::Ref<engine::Text> Title;
  engine::Ref<engine::Text> Desc;
  engine::Ref<engine::Button> HelpBtn;
  engine::Ref<engine::GameObject> HelpBubble;
  engine::Ref<engine::Text> HelpText;
  std::vector<engine::Ref<PowerUpBar>> Bars;
  engine::Ref<engine::Button> RefreshBtn;
  engine::Ref<engine::Text> RefreshBtnText;
  engine::Ref<engine::Text> RefreshCostText;
  SlotData* data = nullptr;  // not owned: lives in the player record's slot list
  int32_t powerUpNo = 0;
  std::vector<AtkUpgradeType> LotteriedBars;
  bool onHelp = false;
  std::shared_ptr<engine::Material> refreshBtnMat;

  // False (and nothing opens) for a missing record or a slot past its last power-up level.
  bool OpenDialog(SlotData* slot);
  void SetBars();
  void LoadBars(const std::vector<AtkUpgradeType>& lotteriedUpgrades);
  void LotteryPowerUpBars(bool isFirst);
  void SetRefreshBtn();
  void OnHelp();
  // Re-evaluates every bar's buy button against the balances.
  void SetPurchaseBtns();
  void OnDisable() override;

  // Whether a slot with these counters may be offered the type (the caps of the capped types).
  static bool Eligible(const AttackData& atk, AtkUpgradeType type);

 private:
  void Refresh();
  // The types a draw may offer, in table order (a type listed twice counts twice).
  std::vector<AtkUpgradeType> Candidates(bool isFirst) const;
  void ShowBar(size_t index, AtkUpgradeType type);
};
