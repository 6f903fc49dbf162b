#pragma once
#include <memory>
#include <string>
#include <vector>

namespace services {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
  std::string id;               // the game's product id, "soulstone1"
  std::string storeSpecificId;  // the id on the device's store; the same as id unless set
  ProductType type = ProductType::Consumable;
};

// What the store tells about a product, in the player's currency.
struct ProductMetadata {
  std::string localizedPrice;   // decimal text in the invariant form, "1200" or "0.99"
  std::string isoCurrencyCode;  // "KRW"
};

struct Product {
  ProductDefinition definition;
  ProductMetadata metadata;
  bool availableToPurchase = false;
  // Set on the product of a purchase: the purchase it stands for.
  std::string transactionId;
};

// The store's products, in the order the game registered them.
class ProductCollection {
 public:
  explicit ProductCollection(std::vector<Product> products = {}) : products_(std::move(products)) {}
  // The product with that id, or null.
  const Product* WithId(const std::string& id) const {
    for (const auto& p : products_)
      if (p.definition.id == id) return &p;
    return nullptr;
  }
  const std::vector<Product>& all() const { return products_; }

 private:
  std::vector<Product> products_;
};

struct PurchaseEvent {
  Product purchasedProduct;
};

// The listener's answer to a delivered purchase. Complete: granted, the store may forget it.
// Pending: not granted yet; the store delivers it again after its next start, unless the game
// confirms it first with StoreController::ConfirmPurchase.
enum class PurchaseResult { Complete = 0, Pending = 1 };

enum class StoreInitFailure { Unavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailure {
  Unavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  PaymentDeclined,
  UserCancelled,
  DuplicateTransaction,
  Unknown,
};
const char* ToString(StoreInitFailure reason);
const char* ToString(PurchaseFailure reason);

// The ready store, handed to the listener by OnInitialized.
class StoreController {
 public:
  virtual ~StoreController() = default;
  virtual const ProductCollection& products() const = 0;
  // Starts buying a product of the collection. The result comes to the listener in a later
  // frame: ProcessPurchase once it is paid, or OnPurchaseFailed.
  virtual void StartPurchase(const Product& product) = 0;
  // Marks a purchase that ProcessPurchase answered Pending as granted (product.transactionId).
  virtual void ConfirmPurchase(const Product& product) = 0;
};

// Store-specific extras beside the controller; the local store has none.
class StoreExtensions {
 public:
  virtual ~StoreExtensions() = default;
};

// The game's side of the store; every call comes on the main thread in a later frame than the
// call that caused it.
class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitializeFailed(StoreInitFailure reason) = 0;
  // A paid purchase. It runs inside a group of saves (engine::SaveTransaction): whatever the
  // listener saves while granting it becomes durable together with the store's receipt, so a
  // crash never grants it twice nor loses it. An exception undoes the group and leaves the
  // purchase to be delivered again.
  virtual PurchaseResult ProcessPurchase(const PurchaseEvent& purchase) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailure reason) = 0;
  virtual void OnInitialized(std::shared_ptr<StoreController> controller, std::shared_ptr<StoreExtensions> extensions) = 0;
};

// The products the game registers when it starts the store.
class StoreConfiguration {
 public:
  StoreConfiguration& AddProduct(std::string id, ProductType type, std::string storeSpecificId = "") {
    if (storeSpecificId.empty()) storeSpecificId = id;
    products_.push_back({std::move(id), std::move(storeSpecificId), type});
    return *this;
  }
  const std::vector<ProductDefinition>& products() const { return products_; }

 private:
  std::vector<ProductDefinition> products_;
};

// The device's app store.
class StoreService {
 public:
  virtual ~StoreService() = default;
  // Starts the store with the listener (an engine component that is destroyed hears nothing
  // more). In a later frame the listener gets OnInitialized or OnInitializeFailed; after
  // OnInitialized, every purchase that was paid but never answered Complete (the game crashed,
  // or answered Pending) is delivered again through ProcessPurchase.
  virtual void Initialize(StoreListener* listener, const StoreConfiguration& configuration) = 0;
};

}  // namespace services
