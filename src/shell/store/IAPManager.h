#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "foundation/singleton/SceneSingleton.h"
#include "services/store/Store.h"

// Sells the four soul-stone packs through the device's app store: starts the store once per run,
// starts purchases for the shop, grants a paid pack's soul stones and hands the shop each pack's
// price. A pack is granted only into the live, loaded player record of "Main": one paid while
// there is none (the title, the dungeon) waits and is granted once "Main" has loaded. The store's
// receipts make each purchase count once, also across a crash or a restart. Placed in the title
// scene and kept for the whole run.
class IAPManager : public SceneSingleton<IAPManager>, public services::StoreListener {
 public:
  // The packs' product ids ("soulstone1" to "soulstone4" as shipped): the store catalogue of the
  // settings, pack 1 first. Empty for a pack the catalogue does not list.
  static std::string ProductSoulStone1() { return PackId(0); }
  static std::string ProductSoulStone2() { return PackId(1); }
  static std::string ProductSoulStone3() { return PackId(2); }
  static std::string ProductSoulStone4() { return PackId(3); }

  std::shared_ptr<services::StoreController> Controller;
  std::shared_ptr<services::StoreExtensions> Extension;
  // The store is ready.
  bool IsInit() const { return Controller && Extension; }

  void InitIAP();
  // Does nothing until the store is ready.
  void Purchase(const std::string& productId);
  // Null until the store is ready, or for an id it does not know.
  const services::Product* GetProduct(const std::string& productId) const;

  void OnInitializeFailed(services::StoreInitFailure reason) override;
  services::PurchaseResult ProcessPurchase(const services::PurchaseEvent& purchase) override;
  void OnPurchaseFailed(const services::Product& product, services::PurchaseFailure reason) override;
  void OnInitialized(std::shared_ptr<services::StoreController> controller,
                     std::shared_ptr<services::StoreExtensions> extensions) override;

  // Soul stones of a pack; 0 for an id that is no pack.
  static double SoulStonesOf(const std::string& productId);

  void Awake() override;
  void Start() override;

 private:
  static constexpr int kPackCount = 4;
  static std::string PackId(int index);
  static std::string SoulStone1Id() { return PackId(0); }
  static std::string SoulStone2Id() { return PackId(1); }
  static std::string SoulStone3Id() { return PackId(2); }
  static std::string SoulStone4Id() { return PackId(3); }

  static bool CanGrant();
  static void Grant(double amount);
  engine::Routine GrantWhenLoaded();

  // Paid packs answered Pending, waiting for a loaded player record.
  std::vector<services::Product> waiting_;
  engine::Coroutine cGrantWait;
  bool duplicate_ = false;
};
