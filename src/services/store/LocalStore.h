#pragma once
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/device/Settings.h"
#include "services/ListenerRef.h"
#include "services/store/PurchaseLedger.h"
#include "services/store/Store.h"

namespace services {

// The store on the desktop: it sells the catalogue of the settings file and completes every
// purchase without payment. Receipts live in the save database (PurchaseLedger), so a purchase
// is granted once: it is recorded as paid before it is delivered, it is marked complete in the
// same group of saves as the listener's grant, and one that was never answered Complete is
// delivered again after the next start of the store, also after a crash.
class LocalStore : public StoreService {
 public:
  static constexpr const char* kReceiptsKey = "LocalStore.Receipts";

  // The catalogue of Settings::Current().
  LocalStore();
  LocalStore(std::vector<engine::StoreCatalogueEntry> catalogue, std::string receiptsKey = kReceiptsKey);
  ~LocalStore() override;

  void Initialize(StoreListener* listener, const StoreConfiguration& configuration) override;

  const PurchaseLedger& ledger() const { return ledger_; }

 protected:
  // How calls end: nothing for success. The local store always succeeds in the next frame.
  virtual std::optional<StoreInitFailure> InitOutcome();
  virtual double InitDelaySeconds();
  virtual bool IsAvailable(const std::string& productId);
  virtual std::optional<PurchaseFailure> PurchaseOutcome(const Product& product);
  virtual double PurchaseDelaySeconds(const Product& product);
  // Told of the controller's calls (fakes log them).
  virtual void OnStartPurchase(const Product& product);
  virtual void OnConfirmPurchase(const Product& product);

 private:
  class Controller;
  void FinishInitialize(const StoreConfiguration& configuration);
  void StartPurchase(const Product& product);
  void ConfirmPurchase(const Product& product);
  void FailPurchase(const Product& product, PurchaseFailure reason, double delaySeconds);
  void QueueDelivery(const std::string& transactionId, const std::string& productId, double delaySeconds);
  void Deliver(const std::string& transactionId, const std::string& productId);
  Product ProductFor(const std::string& productId) const;

  std::vector<engine::StoreCatalogueEntry> catalogue_;
  PurchaseLedger ledger_;
  ListenerRef<StoreListener> listener_;
  std::shared_ptr<Controller> controller_;
  std::shared_ptr<StoreExtensions> extensions_;
  // Transactions queued for delivery, and those answered Pending in this start of the store.
  std::set<std::string> queued_;
  std::set<std::string> answeredPending_;
  // Callbacks and controllers may outlive the store; they check this before calling into it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services
