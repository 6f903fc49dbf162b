#pragma once
#include <map>
#include <set>

#include "services/fake/CallLog.h"
#include "services/store/LocalStore.h"

namespace services {

// The store for tests: the local store's receipts and delivery rules, with start-up and
// purchases ending as scripted (default: success in the next frame) and every call logged.
// Its receipts live under their own key of the current save store.
class FakeStore : public LocalStore {
 public:
  static constexpr const char* kReceiptsKey = "FakeStore.Receipts";

  struct InitScript {
    bool succeeds = true;
    StoreInitFailure failure = StoreInitFailure::Unavailable;
    double delaySeconds = 0;
  };
  struct PurchaseScript {
    bool succeeds = true;
    PurchaseFailure failure = PurchaseFailure::UserCancelled;
    double delaySeconds = 0;
  };

  // The catalogue of Settings::Current().
  FakeStore();
  explicit FakeStore(std::vector<engine::StoreCatalogueEntry> catalogue);

  InitScript init;
  PurchaseScript defaultPurchase;
  std::map<std::string, PurchaseScript> purchases;  // by product id
  std::set<std::string> unavailable;                // product ids the store will not sell
  // "Initialize soulstone1,soulstone2", "StartPurchase soulstone3", "ConfirmPurchase local-1"
  CallLog log;

  void Initialize(StoreListener* listener, const StoreConfiguration& configuration) override;

 protected:
  std::optional<StoreInitFailure> InitOutcome() override;
  double InitDelaySeconds() override;
  bool IsAvailable(const std::string& productId) override;
  std::optional<PurchaseFailure> PurchaseOutcome(const Product& product) override;
  double PurchaseDelaySeconds(const Product& product) override;
  void OnStartPurchase(const Product& product) override;
  void OnConfirmPurchase(const Product& product) override;

 private:
  const PurchaseScript& ScriptFor(const Product& product) const;
};

}  // namespace services
