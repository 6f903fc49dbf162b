/*
 * Fills the shop each time it opens: it wires four soul stone packs to their store products,
 * writes the prices the store knows and sets up the two gacha bars before showing the dialog.
 */
#include "screens/shop/DialogShop.h"

#include "data/localisation/LanguageManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/text/TextForm.h"
#include "screens/equipment/EquipmentGachaBar.h"
#include "shell/store/IAPManager.h"

void DialogShop::OpenDialog() {
  if (TitleText) TitleText->text = LanguageManager::Ins()->SetString("Shop");
  // The references point at the dialog's own members and are used only during this call.
  struct Pack {
    const engine::Ref<engine::Button>& btn;
    const engine::Ref<engine::Text>& cost;
    std::string productId;
  };
  const Pack packs[] = {
      {SoulStone1Btn, SoulStone1CostText, IAPManager::ProductSoulStone1()},
      {SoulStone2Btn, SoulStone2CostText, IAPManager::ProductSoulStone2()},
      {SoulStone3Btn, SoulStone3CostText, IAPManager::ProductSoulStone3()},
      {SoulStone4Btn, SoulStone4CostText, IAPManager::ProductSoulStone4()},
  };
  IAPManager* store = IAPManager::Ins();
  for (const Pack& pack : packs) {
    if (pack.btn) {
      pack.btn->onClick.RemoveAll();
      // The product id is copied into the handler, because packs is gone by the time of a click;
      // the store is looked up again then too.
      pack.btn->onClick.Add([id = pack.productId] {
        if (auto* iap = IAPManager::Ins()) iap->Purchase(id);
      });
    }
    // Without a store or a known product the cost text is left unchanged, while the button keeps
    // its handler.
    const services::Product* product = store ? store->GetProduct(pack.productId) : nullptr;
    if (product && pack.cost)
      pack.cost->text = CompositeFormat("{0} {1}", {product->metadata.localizedPrice, product->metadata.isoCurrencyCode});
  }
  if (WeaponGachaBar) WeaponGachaBar->Setup();
  if (AccGachaBar) AccGachaBar->Setup();
  Show(true, false);
}
