/*
 * Takes purchases from request to grant, with the ledger as the record of what is still owed.
 * Initialize builds the products and controller, then queues the receipts left pending;
 * StartPurchase checks and records a new purchase. Both paths meet in Deliver, where the
 * listener's answer completes the receipt or leaves it for ConfirmPurchase. Work is posted to
 * ServiceDispatcher, and the closures do nothing once alive_ has expired.
 */
#include "services/store/LocalStore.h"

#include "engine/core/Guard.h"
#include "engine/log/Debug.h"
#include "engine/storage/SaveStore.h"
#include "services/ServiceDispatcher.h"

namespace services {

const char* ToString(StoreInitFailure reason) {
  switch (reason) {
    case StoreInitFailure::NoProductsAvailable: return "NoProductsAvailable";
    case StoreInitFailure::AppNotKnown: return "AppNotKnown";
    case StoreInitFailure::Unavailable: break;
  }
  return "Unavailable";
}

const char* ToString(PurchaseFailure reason) {
  switch (reason) {
    case PurchaseFailure::Unavailable: return "Unavailable";
    case PurchaseFailure::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailure::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailure::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailure::UserCancelled: return "UserCancelled";
    case PurchaseFailure::DuplicateTransaction: return "DuplicateTransaction";
    case PurchaseFailure::Unknown: break;
  }
  return "Unknown";
}

// The ready store's face to the game. It may outlive the store (the game keeps it across
// scenes); calls after the store is gone are refused with a warning.
class LocalStore::Controller final : public StoreController {
 public:
  // store_ is a plain pointer, usable only after Gone() has returned false. The products are the
  // controller's own, so they can be read even when the store is gone.
  Controller(LocalStore& store, ProductCollection products)
      : store_(&store), alive_(store.alive_), products_(std::move(products)) {}

  const ProductCollection& products() const override { return products_; }

  void StartPurchase(const Product& product) override {
    if (Gone()) return;
    store_->StartPurchase(product);
  }
  void ConfirmPurchase(const Product& product) override {
    if (Gone()) return;
    store_->ConfirmPurchase(product);
  }

 private:
  bool Gone() const {
    if (!alive_.expired()) return false;
    engine::Debug::LogWarning("Store: the store this controller belongs to has stopped");
    return true;
  }
  LocalStore* store_;
  std::weak_ptr<bool> alive_;
  ProductCollection products_;
};

LocalStore::LocalStore() : LocalStore(engine::Settings::Current().storeCatalogue) {}

LocalStore::LocalStore(std::vector<engine::StoreCatalogueEntry> catalogue, std::string receiptsKey)
    : catalogue_(std::move(catalogue)), ledger_(std::move(receiptsKey), "local") {}

LocalStore::~LocalStore() = default;

void LocalStore::Initialize(StoreListener* listener, const StoreConfiguration& configuration) {
  listener_ = ListenerRef<StoreListener>(listener);
  // Lets FinishInitialize queue again what an earlier start answered Pending. queued_ is kept,
  // because its closures are still waiting to run.
  answeredPending_.clear();
  ServiceDispatcher::Post(
      [this, alive = std::weak_ptr<bool>(alive_), configuration] {
        if (!alive.expired()) FinishInitialize(configuration);
      },
      InitDelaySeconds());
}

void LocalStore::FinishInitialize(const StoreConfiguration& configuration) {
  StoreListener* listener = listener_.get();
  // Without a listener neither success nor failure is reported and no controller is made.
  if (!listener) return;
  if (const auto failure = InitOutcome()) return listener->OnInitializeFailed(*failure);
  std::vector<Product> products;
  bool anyKnown = false;
  for (const auto& definition : configuration.products()) {
    Product p;
    p.definition = definition;
    // A configured product missing from the catalogue still joins the list, without the price and
    // availability set here. Initialization fails only if no product matches. If an id occurs
    // twice in the catalogue, the last entry wins.
    for (const auto& entry : catalogue_)
      if (entry.productId == definition.id) {
        p.metadata = {entry.price, entry.currency};
        p.availableToPurchase = IsAvailable(definition.id);
        anyKnown = true;
      }
    products.push_back(std::move(p));
  }
  if (!anyKnown) return listener->OnInitializeFailed(StoreInitFailure::NoProductsAvailable);
  // Set before the listener is told, so that a purchase started from inside OnInitialized finds
  // its product.
  controller_ = std::make_shared<Controller>(*this, ProductCollection(std::move(products)));
  if (!extensions_) extensions_ = std::make_shared<StoreExtensions>();
  engine::Guarded("store initialised listener", [&] { listener->OnInitialized(controller_, extensions_); });
  // Queued after OnInitialized has been called, so the listener has had its controller before old
  // purchases arrive.
  for (const auto& receipt : ledger_.Pending()) QueueDelivery(receipt.transactionId, receipt.productId, 0);
}

void LocalStore::StartPurchase(const Product& product) {
  OnStartPurchase(product);
  const std::string& id = product.definition.id;
  // Availability is taken from the controller's own list, not from the product passed in, which
  // may be an outdated copy.
  const Product* known = controller_ ? controller_->products().WithId(id) : nullptr;
  if (!known || !known->availableToPurchase) return FailPurchase(product, PurchaseFailure::ProductUnavailable, 0);
  // A product with an unfinished receipt is refused until that receipt is complete.
  if (ledger_.HasPending(id)) return FailPurchase(*known, PurchaseFailure::ExistingPurchasePending, 0);
  const double delay = PurchaseDelaySeconds(*known);
  // The outcome is decided now, but the listener hears of it only after the delay.
  if (const auto failure = PurchaseOutcome(*known)) return FailPurchase(*known, *failure, delay);
  // The purchase is paid at the end of the purchase flow: recorded first, then delivered.
  ServiceDispatcher::Post(
      [this, alive = std::weak_ptr<bool>(alive_), id] {
        // Only the id was captured: known points into a controller that a later FinishInitialize
        // may replace.
        if (alive.expired()) return;
        const std::string transaction = ledger_.Record(id);
        // An empty id means the receipt was not saved, so nothing may be delivered.
        if (transaction.empty()) return FailPurchase(ProductFor(id), PurchaseFailure::Unknown, 0);
        Deliver(transaction, id);
      },
      delay);
}

void LocalStore::ConfirmPurchase(const Product& product) {
  OnConfirmPurchase(product);
  // Needs the transactionId that Deliver put on the product. If completing fails, the mark stays,
  // and the purchase waits for the next Initialize.
  if (ledger_.Complete(product.transactionId)) answeredPending_.erase(product.transactionId);
}

void LocalStore::FailPurchase(const Product& product, PurchaseFailure reason, double delaySeconds) {
  ServiceDispatcher::Post(
      [this, alive = std::weak_ptr<bool>(alive_), product, reason] {
        if (alive.expired()) return;
        if (StoreListener* listener = listener_.get()) listener->OnPurchaseFailed(product, reason);
      },
      delaySeconds);
}

void LocalStore::QueueDelivery(const std::string& transactionId, const std::string& productId, double delaySeconds) {
  // Keeps a transaction from being queued twice, or offered again in the same start after a
  // Pending answer.
  if (queued_.count(transactionId) || answeredPending_.count(transactionId)) return;
  queued_.insert(transactionId);
  ServiceDispatcher::Post(
      [this, alive = std::weak_ptr<bool>(alive_), transactionId, productId] {
        if (!alive.expired()) Deliver(transactionId, productId);
      },
      delaySeconds);
}

void LocalStore::Deliver(const std::string& transactionId, const std::string& productId) {
  // Cleared before the early returns, so a delivery that ends here can be queued again later.
  queued_.erase(transactionId);
  StoreListener* listener = listener_.get();
  // Without a listener, or once complete, there is nothing to do; a pending purchase waits for
  // the next start of the store.
  if (!listener || !ledger_.IsPending(transactionId)) return;
  Product product = ProductFor(productId);
  product.transactionId = transactionId;
  // Opened before the listener runs so that its saves and the ledger's Complete belong to one
  // group. The failure path returns without Commit.
  engine::SaveTransaction group;
  PurchaseResult result = PurchaseResult::Pending;
  if (!engine::Guarded("store purchase listener", [&] { result = listener->ProcessPurchase({product}); })) {
    engine::Debug::LogError("Store: purchase " + transactionId + " of " + productId +
                            " was not granted; it is delivered again at the next start of the store");
    return;
  }
  if (result == PurchaseResult::Complete)
    ledger_.Complete(transactionId);
  else
    answeredPending_.insert(transactionId);
  group.Commit();
}

// A receipt may name a product that is no longer configured. A plain consumable with that id
// stands in, so the purchase can still be delivered.
Product LocalStore::ProductFor(const std::string& productId) const {
  if (controller_)
    if (const Product* p = controller_->products().WithId(productId)) return *p;
  Product p;
  p.definition = {productId, productId, ProductType::Consumable};
  return p;
}

std::optional<StoreInitFailure> LocalStore::InitOutcome() { return std::nullopt; }

double LocalStore::InitDelaySeconds() { return 0; }

bool LocalStore::IsAvailable(const std::string&) { return true; }

// Asked only once the product is known, available and without a pending receipt.
std::optional<PurchaseFailure> LocalStore::PurchaseOutcome(const Product&) { return std::nullopt; }

double LocalStore::PurchaseDelaySeconds(const Product&) { return 0; }

void LocalStore::OnStartPurchase(const Product&) {}

void LocalStore::OnConfirmPurchase(const Product&) {}

}  // namespace services
